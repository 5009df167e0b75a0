/*
 * Picks random points on a rectangle's border and flies the object through them on an endless
 * tween. startMoving may be called again at any time for a new path.
 */
#include "interaction/anim/RandFlying.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void RandFlying::onStarted() {
    if (startMovingImmediately) {
        startMoving();
    }
}

glm::vec3 RandFlying::borderPoint() {
    plat::Random& rnd = engine().random();
    const int h = rnd.range(0, 2);
    const int v = rnd.range(0, 2);
    // This draw picks the pair of edges; h or v then picks the edge within it, and the last draw
    // the place along it.
    if (rnd.value() > 0.5f) {
        // Bottom or top edge.
        return {rnd.range(leftDownBound.x, rightTopBound.x), h == 1 ? leftDownBound.y : rightTopBound.y,
                0.0f};
    }
    return {v == 1 ? leftDownBound.x : rightTopBound.x, rnd.range(leftDownBound.y, rightTopBound.y), 0.0f};
}

void RandFlying::startMoving() {
    // The old flight ends first, or two tweens would move the same object.
    flight_.kill();
    waypoints_.clear();
    for (int i = 0; i < WAYPOINTS; ++i) {
        waypoints_.push_back(borderPoint());
    }
    // With setSpeedBased the 1.0f is units a second, not a duration.
    flight_ = engine()
                  .tweens()
                  .pathLocal(gameObject(), waypoints_, 1.0f, plat::PathType::CatmullRom, 10)
                  .setSpeedBased()
                  .setEase(plat::Ease::Linear)
                  .setLoops(-1, plat::LoopType::Yoyo);
}

} // namespace game
