/*
 * Draws outlines with looped line renderers, each on an object of its own: a circle around a
 * point, or the shape of a box or polygon collider. The circle uses world space, and updateLine
 * computes its points, so a caller can pass the returned line back to move or resize it. The
 * collider outline becomes a child of its item, with points in local space computed once.
 */
#include "interaction/layout/MyGizmos.h"

#include "core/hub/GameManager.h"
#include "interaction/items/ItemInter.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace game {

namespace {

// Without a GameManager the lines get a default-constructed material, so outlines can be requested
// before the hub exists.
plat::Material lineMaterial() {
    GameManager* gm = GameManager::shared();
    return gm ? gm->lineMaterial : plat::Material{};
}

} // namespace

plat::LineRenderer* MyGizmos::highlightPlacingArea(glm::vec3 center, float radius, plat::Color color,
                                                   plat::Transform* parent, const std::string& name) {
    plat::Engine& engine = plat::Engine::current();
    plat::GameObject& go = engine.createObject("Line_Circ_" + name, parent ? &parent->gameObject() : nullptr);
    auto& line = go.addComponent<plat::LineRenderer>();
    line.setStartColor(color);
    line.setEndColor(color);
    line.setSortingLayerName(ItemInter::VERY_TOP_LAYER_NAME);
    line.setSortingOrder(100);
    go.transform().setPosition(center);
    go.transform().setLocalScale(glm::vec3(1.0f));
    line.setUseWorldSpace(true);
    line.setMaterial(lineMaterial());
    // The thickness follows the radius: a radius of 2 gives a width of 0.1. updateLine does not
    // touch the width, so a circle resized later keeps its first thickness.
    line.setStartWidth(radius * 0.05f);
    line.setEndWidth(radius * 0.05f);
    line.setLoop(true);
    // This must follow setUseWorldSpace, because updateLine reads that flag to decide whether the
    // points lie around center or around the origin.
    updateLine(&line, center, radius);
    return &line;
}

void MyGizmos::updateLine(plat::LineRenderer* line, glm::vec3 center, float radius) {
    if (!line) {
        return;
    }
    line->transform().setPosition(center);
    const glm::vec3 at = line->transform().position();
    std::vector<glm::vec3> points;
    points.reserve(CIRCLE_POINTS);
    // With 30 points the step is 12 degrees: point 0 is at (radius, 0) from the centre and point
    // 29 at 348 degrees. The first point is not repeated at the end, as the loop setting closes
    // the circle.
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / CIRCLE_POINTS;
        const float c = radius * std::cos(a);
        const float s = radius * std::sin(a);
        points.push_back(line->useWorldSpace() ? glm::vec3(at.x + c, at.y + s, 0.0f) : glm::vec3(c, s, 0.0f));
    }
    line->setPositions(std::move(points));
}

void MyGizmos::VisualizeCollider(plat::Transform& item, plat::Collider2D* collider) {
    auto* box = dynamic_cast<plat::BoxCollider2D*>(collider);
    auto* polygon = dynamic_cast<plat::PolygonCollider2D*>(collider);
    // A dynamic_cast of null gives null, so a null collider and one of another shape both leave
    // here, before a child object is created.
    if (!box && !polygon) {
        return;
    }
    const std::string& itemName = item.gameObject().name();
    plat::GameObject& go =
        plat::Engine::current().createObject("Collider for " + itemName, &item.gameObject());
    auto& line = go.addComponent<plat::LineRenderer>();
    line.setColor(plat::Color{0.0f, 1.0f, 0.0f, 1.0f});
    line.setSortingLayerName(ItemInter::VERY_TOP_LAYER_NAME);
    line.setSortingOrder(300);
    go.transform().setLocalPosition(glm::vec3(0.0f));
    go.transform().setLocalScale(glm::vec3(1.0f));
    line.setUseWorldSpace(false);
    line.setMaterial(lineMaterial());
    line.setWidth(0.1f);
    line.setLoop(true);

    std::vector<glm::vec3> points;
    if (box) {
        const glm::vec2 o = box->offset();
        const glm::vec2 s = box->size();
        // The corners run clockwise from the top left, so the loop has no crossing edges. An
        // offset of (1, 0) with a size of (2, 4) gives (0, 2), (2, 2), (2, -2) and (0, -2).
        points = {{o.x - s.x / 2, o.y + s.y / 2, 0.0f},
                  {o.x + s.x / 2, o.y + s.y / 2, 0.0f},
                  {o.x + s.x / 2, o.y - s.y / 2, 0.0f},
                  {o.x - s.x / 2, o.y - s.y / 2, 0.0f}};
    } else {
        const auto& path = polygon->points();
        plat::Log::line("Item: " + itemName);
        plat::Log::line(fmt::format("colliderPath count: {}", path.size()));
        for (glm::vec2 p : path) {
            plat::Log::line(fmt::format("Point: ({}, {})", p.x, p.y));
            points.emplace_back(p.x, p.y, 0.0f);
        }
        plat::Log::line("-----------------");
    }
    const glm::quat r = item.localRotation();
    for (glm::vec3& p : points) {
        p = r * p;
    }
    line.setPositions(std::move(points));
}

} // namespace game
