#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/narrative/INarrativeScrollGestureEventsHandler.h"

namespace game {

// The one listener of a scroll touch source, held by a handle so a destroyed one is never called.
class ScrollListenerRef {
public:
    void set(INarrativeScrollGestureEventsHandler* listener) {
        ref_ = dynamic_cast<plat::Component*>(listener);
    }
    INarrativeScrollGestureEventsHandler* get() const {
        return dynamic_cast<INarrativeScrollGestureEventsHandler*>(ref_.get());
    }

private:
    plat::Handle<plat::Component> ref_;
};

} // namespace game
