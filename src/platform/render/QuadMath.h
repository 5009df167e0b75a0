#pragma once

#include "platform/render/Renderer.h"

#include <array>
#include <glm/glm.hpp>
#include <span>

namespace plat {

class Transform;

// Corners and bounds of a local rectangle placed by a transform.
struct QuadMath {
    // Bottom left, bottom right, top right, top left of the local rectangle [min, max], in world.
    static std::array<glm::vec3, 4> worldCorners(const Transform& t, glm::vec2 localMin, glm::vec2 localMax);
    static Bounds boundsOf(std::span<const glm::vec3> points);
};

} // namespace plat
