#pragma once

#include "interaction/IGestureListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// Turns the pointer hooks of its object's collider into gestures for one listener.
// Stand-in until the gesture step: it only holds the listener.
class GestureDetector : public plat::Component {
public:
    void setGestureListener(IGestureListener* listener) { listener_ = listener; }
    IGestureListener* listener() const { return listener_.get(); }

private:
    plat::Handle<IGestureListener> listener_;
};

} // namespace game
