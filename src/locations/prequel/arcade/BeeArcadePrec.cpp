/*
 * Takes a bee from its free flight to its place on the flower: stopMoving() destroys the mover
 * component and moveToFlower() tweens the bee across. Both rely on handles filled in by
 * onStarted().
 */
#include "locations/prequel/arcade/BeeArcadePrec.h"

#include "interaction/anim/HospitalFly.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void BeeArcadePrec::onStarted() {
    chaoticMover = gameObject().getComponent<HospitalFly>();
    anim = gameObject().getComponent<plat::SkeletonAnimation>();
    if (plat::SkeletonAnimation* a = anim.get()) {
        // A slightly different playing rate for each bee keeps their animations from running in
        // step.
        a->setTimeScale(engine().random().range(0.8f, 1.2f));
    }
}

void BeeArcadePrec::moveToFlower(float duration) {
    if (plat::SkeletonAnimation* a = anim.get()) {
        a->setSortingLayerName(flowerLayer);
    }
    if (plat::GameObject* to = flowerPos.get()) {
        engine()
            .tweens()
            .move(gameObject(), to->transform().position(), duration)
            .setEase(plat::Ease::OutCubic);
    }
    // Drops any mirroring left from the flight: an x scale of -0.8 becomes 0.8.
    glm::vec3 s = transform().localScale();
    s.x = std::fabs(s.x);
    transform().setLocalScale(s);
}

void BeeArcadePrec::stopMoving() {
    if (HospitalFly* fly = chaoticMover.get()) {
        engine().destroy(*fly);
    }
    chaoticMover.reset();
}

} // namespace game
