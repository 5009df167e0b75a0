/*
 * Registers itself at start as listener of the gesture detector on its own object, if there is
 * one.
 */
#include "interaction/GestureAdapter.h"

#include "interaction/GestureDetector.h"
#include "platform/scene/GameObject.h"

namespace game {

void GestureAdapter::onStarted() {
    gestureDetector_ = gameObject().getComponent<GestureDetector>();
    if (GestureDetector* d = gestureDetector_.get()) {
        d->setGestureListener(this);
    }
}

} // namespace game
