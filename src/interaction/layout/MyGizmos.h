#pragma once

#include "platform/render/Color.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {
class Collider2D;
class LineRenderer;
class Transform;
} // namespace plat

namespace game {

// Debug outlines: a drag item's placing circle and an item's collider.
class MyGizmos {
public:
    static plat::LineRenderer* highlightPlacingArea(glm::vec3 center, float radius, plat::Color color,
                                                    plat::Transform* parent, const std::string& name);
    static void updateLine(plat::LineRenderer* line, glm::vec3 center, float radius);
    static void VisualizeCollider(plat::Transform& item, plat::Collider2D* collider);

    static constexpr int CIRCLE_POINTS = 30;
};

} // namespace game
