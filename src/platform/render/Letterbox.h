#pragma once

#include "platform/render/RenderBackend.h"

#include <glm/glm.hpp>

namespace plat {

// The game keeps a phone-like landscape shape: the game area is the largest rectangle of that
// aspect inside the window, centred, with bars outside.
struct Letterbox {
    static constexpr float kAspect = 16.0f / 9.0f;
    // In output pixels (origin top left); empty for an empty window.
    static PixelRect fit(glm::ivec2 window, float aspect = kAspect);
};

} // namespace plat
