#pragma once

#include <glm/glm.hpp>

namespace plat {

// The one pointer (the mouse, or the first touch) as it stands in this frame. Screen pixels,
// origin bottom left, y up.
struct PointerState {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};         // since the last frame
    glm::vec2 pressPosition{0.0f}; // where the current or last press began
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

} // namespace plat
