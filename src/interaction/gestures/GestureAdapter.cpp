/*
 * Registers itself at start with the detector on the same object; without a detector it stays
 * unattached.
 */
#include "interaction/gestures/GestureAdapter.h"

#include "interaction/gestures/GestureDetector.h"
#include "platform/scene/GameObject.h"

namespace game {

void GestureAdapter::onStarted() {
    gestureDetector_ = gameObject().getComponent<GestureDetector>();
    if (GestureDetector* d = gestureDetector_.get()) {
        d->setGestureListener(this);
    }
}

} // namespace game
