#pragma once

#include "interaction/layout/LocationLayout.h"

#include <glm/glm.hpp>
#include <string>

namespace game {

// The i-th object of a layout's row of like objects: "Arrow", 2 -> "Arrow2".
inline std::string numbered(const std::string& name, int i) {
    return name + std::to_string(i);
}

// Where the layout places an object, as a point of its parent's space.
inline glm::vec3 layoutPoint(const LocationLayout& layout, const std::string& name) {
    return glm::vec3(layout.object(name).pos, 0.0f);
}

} // namespace game
