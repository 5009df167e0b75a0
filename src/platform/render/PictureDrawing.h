#pragma once

#include "platform/render/Color.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string_view>

namespace plat {

class RenderContext;

// How sprites, skeletons and interface images draw a picture into their rectangle, and the name
// the debug view writes over them. Quads are given by their corners in picture order (bottom
// left, bottom right, top right, top left): corners mirrored by a flip mirror the picture.
class PictureDrawing {
public:
    // The centred part of the quad a picture of that size fills keeping its aspect.
    static std::array<glm::vec3, 4> fitted(const RenderContext& ctx, std::span<const glm::vec3, 4> quad,
                                           glm::vec2 pictureSize);
    // Draws the picture fitted into the quad, tinted; false when it cannot (the caller draws its box).
    static bool draw(RenderContext& ctx, std::string_view picture, std::span<const glm::vec3, 4> quad,
                     Color tint);
    // In the debug view only: the name centred on the quad, as large as fits (up to 16 px), left
    // out when it would be smaller than 7 px. under: what the name is drawn on, when it is one
    // opaque colour filling the quad (a backend may then draw it faster).
    static void debugName(RenderContext& ctx, std::string_view name, std::span<const glm::vec3, 4> quad,
                          Color under, bool opaqueUnder);
};

} // namespace plat
