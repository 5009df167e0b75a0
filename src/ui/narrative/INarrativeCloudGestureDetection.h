#pragma once

namespace game {

class INarrativeScrollGestureEventsHandler;

// A touch source of a voiced cloud's scrolling; one listener at a time.
class INarrativeCloudGestureDetection {
public:
    virtual ~INarrativeCloudGestureDetection() = default;
    virtual void AddListener(INarrativeScrollGestureEventsHandler* listener) = 0;
};

} // namespace game
