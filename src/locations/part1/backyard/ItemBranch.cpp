/*
 * Answers a click with a shake; a finished swipe plays the branch animation and enables the
 * squirrel.
 */
#include "locations/part1/backyard/ItemBranch.h"

#include "locations/part1/backyard/ItemSquirell.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemBranch::clicked() {
    if (isPlaced()) {
        return;
    }
    auto& tweens = engine().tweens();
    // A click during a shake would start from a half-punched scale, so the tween is killed and x
    // and y return to originScale; z is kept.
    tweens.killTweensOf(gameObject());
    const glm::vec3 s = transform().localScale();
    transform().setLocalScale({originScale(), s.z});
    tweens.punchScale(gameObject(), glm::vec3(-0.03f), 1.2f, 4, 1.0f);
}

void ItemBranch::actionFinished() {
    ItemDefSwipe::actionFinished();
    enableInteraction(false);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, BRANCH_ANIM, false);
    }
    if (ItemSquirell* s = squirrel.get()) {
        s->enableInteraction(true);
    }
}

} // namespace game
