#pragma once

#include "platform/render/Color.h"

#include <cmath>
#include <glm/glm.hpp>

namespace plat {

// Checks the render setters use to turn away NaN and infinities.
struct Finite {
    template <glm::length_t N>
    static bool check(const glm::vec<N, float>& v) {
        return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
    }
    static bool check(Color c) {
        return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
    }
};

} // namespace plat
