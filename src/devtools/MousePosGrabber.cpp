/*
 * Moves a point along a path at movingSpeed units per second and passes its normalised place to
 * the sprite's material on each step. The routine reads the path and both corners once, after the
 * start delay, so objects moved later do not change the walk.
 */
#include "devtools/MousePosGrabber.h"

#include "platform/scene/Engine.h"

#include <algorithm>

namespace game {

namespace {
// With from 2 and to 6, a v of 3 gives 0.25; swapped ends work too, as the signs cancel and give
// 0.75.
float along(float v, float from, float to) {
    const float side = to - from;
    return side == 0.0f ? 0.0f : std::clamp((v - from) / side, 0.0f, 1.0f);
}
} // namespace

glm::vec2 MousePosGrabber::Normalised(glm::vec2 p, glm::vec2 lb, glm::vec2 rt) {
    return {along(p.x, lb.x, rt.x), along(p.y, lb.y, rt.y)};
}

void MousePosGrabber::onStarted() {
    if (plat::GameObject* marker = circle.get()) {
        marker->transform().setPosition(MARKER_REST);
    }
    moving_ = startRoutine(move());
}

void MousePosGrabber::place(glm::vec3 p, glm::vec2 lb, glm::vec2 rt) {
    curPosition_ = p;
    if (plat::GameObject* marker = circle.get()) {
        marker->transform().setPosition(p);
    }
    if (plat::SpriteRenderer* r = renderer_.get()) {
        r->material().setVector(POSITION_PARAM, glm::vec4(Normalised(glm::vec2(p), lb, rt), 0.0f, 0.0f));
    }
}

plat::Routine MousePosGrabber::move() {
    co_await plat::WaitForSeconds{START_DELAY};
    renderer_ = gameObject().getComponent<plat::SpriteRenderer>();
    std::vector<glm::vec3> points;
    for (const auto& o : pointsObjects) {
        if (o) {
            points.push_back(o->transform().position());
        }
    }
    const glm::vec2 lb = leftBottom ? glm::vec2(leftBottom->transform().position()) : glm::vec2(0.0f);
    const glm::vec2 rt = rightTop ? glm::vec2(rightTop->transform().position()) : glm::vec2(0.0f);
    if (points.empty()) {
        co_return;
    }
    place(points.front(), lb, rt);
    for (std::size_t next = 1; next < points.size(); ++next) {
        // Exact comparison can end the loop because the last step places the target itself, not a
        // computed position near it.
        while (curPosition_ != points[next]) {
            co_await plat::NextFrame{};
            const glm::vec3 to = points[next] - curPosition_;
            const float step = std::max(0.0f, movingSpeed * engine().time().deltaTime());
            const float left = glm::length(to);
            // The step is at least 0, so a remaining length of 0 takes the first branch and is not
            // divided by.
            place(left <= step ? points[next] : curPosition_ + to / left * step, lb, rt);
        }
    }
}

} // namespace game
