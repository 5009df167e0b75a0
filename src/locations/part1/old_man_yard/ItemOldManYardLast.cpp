/*
 * Plays the end of the yard in three steps: activate makes the door jump and wobble, a swipe in
 * any direction raises it, and a click after that reports completion through
 * lastActionCompletedCallback. The flag swipedUp ties them together: it keeps a late wobble from
 * starting, a second swipe from doing anything and a click from counting too early.
 */
#include "locations/part1/old_man_yard/ItemOldManYardLast.h"

#include "core/sound/SoundManager.h"
#include "locations/kit/LocationSetSound.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
// Both shares multiply a direction of length one, so they are distances in the door's local units,
// not fractions of the way to the top.
constexpr float kJumpShare = 0.3f;
constexpr float kJumpPower = 0.2f;
constexpr float kJumpDuration = 1.0f;
constexpr float kWobbleShare = 0.02f;
constexpr float kWobbleDuration = 0.3f;
constexpr float kRaiseDuration = 0.5f;
} // namespace

void ItemOldManYardLast::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void ItemOldManYardLast::activate() {
    enableInteraction(true);
    plat::GameObject* d = door.get();
    if (d) {
        const glm::vec3 from = d->transform().localPosition();
        const glm::vec3 top{doorTopPos, 0.0f};
        const glm::vec3 diff = top - from;
        // A door already at its top has no direction, and normalizing a zero vector would divide
        // by zero. From (0, 0) to a top at (0, 4) the direction is (0, 1), and the jump ends at
        // (0, 0.3).
        const glm::vec3 dir = glm::length(diff) > 0.0f ? glm::normalize(diff) : glm::vec3(0.0f);
        plat::Handle<ItemOldManYardLast> self(this);
        engine()
            .tweens()
            .jumpLocal(*d, from + kJumpShare * dir, kJumpPower, 1, kJumpDuration)
            .onComplete([self, dir] {
                ItemOldManYardLast* goal = self.get();
                plat::GameObject* dd = goal ? goal->door.get() : nullptr;
                // The swipe may have come during the jump; a wobble started now would pull against
                // the raised door.
                if (!dd || goal->swipedUp) {
                    return;
                }
                dd->engine()
                    .tweens()
                    .punchPosition(*dd, kWobbleShare * dir, kWobbleDuration, 2, 1.0f)
                    .setLoops(-1, plat::LoopType::Yoyo);
            });
    }
    playLocationSetSound(location(), audioSource_.get(), &BilliesYardSounds::garageDoor);
}

void ItemOldManYardLast::swiped(SwipeDirection) {
    if (swipedUp) {
        return;
    }
    swipedUp = true;
    if (plat::GameObject* d = door.get()) {
        auto& tweens = engine().tweens();
        // The wobble has no end of its own, so it must go before the raise starts, or both would
        // move the door.
        tweens.killTweensOf(*d);
        tweens.moveLocal(*d, {doorTopPos, 0.0f}, kRaiseDuration);
    }
    SoundManager& sm = SoundManager::shared();
    sm.playCommonSound(sm.soundsData().swiped);
}

void ItemOldManYardLast::clicked() {
    // Only the swipe is asked for, not the end of the raise: a click while the door is still going
    // up counts too.
    if (!swipedUp) {
        return;
    }
    enableInteraction(false);
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
