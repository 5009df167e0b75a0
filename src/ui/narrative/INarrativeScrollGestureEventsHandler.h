#pragma once

#include <glm/glm.hpp>

namespace game {

// What a scroll touch source reports.
class INarrativeScrollGestureEventsHandler {
public:
    virtual ~INarrativeScrollGestureEventsHandler() = default;
    virtual void Dragged(glm::vec3 position) = 0;
    virtual void TouchedDown(glm::vec3 position) = 0;
    virtual void TouchedUp() = 0;
};

} // namespace game
