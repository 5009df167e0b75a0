/*
 * Drives the heap of leaves through three clips, with the end of a clip deciding what follows. A
 * touch closes the item to input until its clip ends and the idle clip is back. The leaf blower
 * overrides this for good: it sets activated, shows the boomerang and plays the blowing clip,
 * after which heap and blower are both hidden.
 */
#include "locations/part1/old_man_yard/ItemLeaves.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/LocationSetSound.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr const char* IDLE = "idle";
constexpr const char* TOUCH = "touch";
constexpr const char* BLOW = "blow";
} // namespace

void ItemLeaves::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    activated = false;
    if (ItemDefClick* b = boomerang.get()) {
        b->gameObject().setActive(false);
    }
    play(IDLE);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
}

void ItemLeaves::play(const char* clip) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, clip, false);
    }
}

void ItemLeaves::clicked() {
    play(TOUCH);
    enableInteraction(false);
}

void ItemLeaves::leafBlowerActivated() {
    activated = true;
    // Input stays off from here on, since the end of a touch clip reopens it only while activated
    // is false.
    enableInteraction(false);
    play(BLOW);
    if (ItemDefClick* b = boomerang.get()) {
        b->gameObject().setActive(true);
    }
    if (plat::GameObject* b = blower.get()) {
        const float y = b->transform().localPosition().y;
        // The blower shakes between its present height and 0.07 above it, 0.1 seconds each way:
        // from y = 1.0 it goes to 1.07 and back, without end.
        engine()
            .tweens()
            .moveLocalY(*b, y + 0.07f, 0.1f)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    }
    playLocationSetSound(location(), audioSource_.get(), &BilliesYardSounds::leavesBlowing);
}

void ItemLeaves::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // The activated check matters when the blower starts during a touch: without it, the touch
    // clip's end could put the idle clip over the blowing one and the heap would never be hidden.
    if (name == TOUCH && !activated) {
        play(IDLE);
        enableInteraction(true);
    } else if (name == BLOW) {
        gameObject().setActive(false);
        if (plat::GameObject* b = blower.get()) {
            b->setActive(false);
        }
    }
}

} // namespace game
