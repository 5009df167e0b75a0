/*
 * Turns two item placements into a chain of clips on one skeleton animation. Placing an item
 * starts a clip on track 0 and the sounds timed to it; the end of that clip, reported to
 * animEnded, picks the next one and reveals what can be clicked. The wrench step depends on the
 * flag set when digging ends, so the shovel has to come first.
 */
#include "locations/part2/bunker/FishControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
constexpr int kDigStrokes = 6;
} // namespace

void FishControl::onStarted() {
    if (ItemDefClick* c = coin.get()) {
        c->gameObject().setActive(false);
    }
    if (ItemDefClick* f = fishFind.get()) {
        f->gameObject().setActive(false);
    }
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    // The ground object stands in until digging starts; shovelPlaced then swaps it for the
    // animation hidden below.
    if (plat::GameObject* g = ground.get()) {
        g->setActive(true);
    }
    plat::Handle<FishControl> self(this);
    if (plat::SkeletonAnimation* sk = fishAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
        sk->gameObject().setActive(false);
    }
    // Opening the tube uses the same track as digging, so a wrench placed early would replace DIG
    // midway; the condition holds it back until DIG has ended.
    if (ItemDefDrag_2* w = wrench.get()) {
        w->additionalConditionForPlacing.add([self] { return self && self->isShovelAnimFinished; });
    }
}

// Gives 0 without an animation, which reduces the waits scaled by it to nothing.
float FishControl::durationOf(const char* clip) const {
    plat::SkeletonAnimation* sk = fishAnim.get();
    return sk ? sk->animationDuration(clip) : 0.0f;
}

void FishControl::shovelPlaced() {
    if (plat::SkeletonAnimation* sk = fishAnim.get()) {
        sk->gameObject().setActive(true);
        sk->setAnimation(0, DIG, false);
    }
    if (plat::GameObject* g = ground.get()) {
        g->setActive(false);
    }
    const float d = durationOf(DIG);
    startRoutine(DigSound(d));
    startRoutine(CoinsSound(d));
}

void FishControl::wrenchPlaced() {
    if (plat::SkeletonAnimation* sk = fishAnim.get()) {
        sk->setAnimation(0, OPEN_TUBE, false);
    }
    startRoutine(WrenchSound(durationOf(OPEN_TUBE)));
}

void FishControl::animEnded(const plat::TrackEntry& e) {
    plat::SkeletonAnimation* sk = fishAnim.get();
    if (!sk) {
        return;
    }
    const std::string& name = e.animationName();
    if (name == DIG) {
        sk->setAnimation(0, IDLE, true);
        if (ItemDefClick* c = coin.get()) {
            c->gameObject().setActive(true);
        }
        isShovelAnimFinished = true;
    } else if (name == OPEN_TUBE) {
        sk->setAnimation(0, FISH_ON_WATER, false);
        SoundManager::PlaySound(waterSound, 1.0f);
    } else if (name == FISH_ON_WATER) {
        sk->setAnimation(0, WATER_IDLE, true);
        if (ItemDefClick* f = fishFind.get()) {
            f->gameObject().setActive(true);
        }
    }
}

plat::Routine FishControl::DigSound(float d) {
    co_await plat::WaitForSeconds{0.1f * d};
    for (int i = 0; i < kDigStrokes; ++i) {
        SoundManager::shared().PlaySound(audioSource_.get(), digSound, false, 0.0f);
        co_await plat::WaitForSeconds{0.15f * d};
    }
}

plat::Routine FishControl::CoinsSound(float d) {
    co_await plat::WaitForSeconds{0.5f * d};
    SoundManager::PlaySound(coinSound, 1.0f);
}

plat::Routine FishControl::WrenchSound(float d) {
    co_await plat::WaitForSeconds{0.3f};
    SoundManager::shared().PlaySound(audioSource_.get(), wrenchSound, false, 0.0f);
    co_await plat::WaitForSeconds{0.35f * d};
    SoundManager::shared().PlaySound(audioSource_.get(), wrenchSound, false, 0.0f);
}

} // namespace game
