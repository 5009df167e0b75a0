#pragma once

#include <glm/glm.hpp>

namespace plat {

// What an interface element learns about the pointer: screen positions in pixels, origin at the
// bottom left, y up.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
    bool dragging = false;
};

} // namespace plat
