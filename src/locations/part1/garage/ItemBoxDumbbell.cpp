/*
 * Turns three swipes in swipeDirection into pull clips, then waits for one more to release the
 * glove. Swipes drive the clips and the count, while the sounds of the pulled things come from the
 * animation callback.
 */
#include "locations/part1/garage/ItemBoxDumbbell.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/garage/ItemGlove.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemBoxDumbbell::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    play(IDLE_START);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animEnded(e); });
    }
    swipeCount = 0;
}

void ItemBoxDumbbell::play(const char* clip) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, clip, false);
    }
}

void ItemBoxDumbbell::swiped(SwipeDirection dir) {
    static constexpr const char* PULLS[] = {PULL1, PULL2, PULL3};
    // The count is also the index into PULLS: values 0 to 2 play "1" to "3". At 3 this branch is
    // closed, and swipes in another direction never count.
    if (swipeCount < 3) {
        if (dir != swipeDirection) {
            return;
        }
        play(PULLS[swipeCount]);
        SoundManager& sm = SoundManager::shared();
        sm.playCommonSound(sm.soundsData().swiped);
        ++swipeCount;
        return;
    }
    // swipeDirection no longer matters here; other directions are ignored and the box keeps
    // waiting.
    if (dir == SwipeDirection::down || dir == SwipeDirection::left) {
        if (ItemGlove* g = glove.get()) {
            g->activate();
        }
        enableInteraction(false);
        actionFinished();
    }
}

void ItemBoxDumbbell::animEnded(const plat::TrackEntry& entry) {
    SoundManager& sm = SoundManager::shared();
    const std::string& name = entry.animationName();
    if (name == PULL1) {
        sm.PlaySound(audioSource_.get(), dumbbellSound, false, 0.0f);
    } else if (name == PULL2) {
        sm.PlaySound(audioSource_.get(), bottleSound, false, 0.0f);
    } else if (name == PULL3) {
        // Dropped before IDLE_END starts, as no further clip needs a reaction.
        clips_.clear();
        play(IDLE_END);
        sm.PlaySound(audioSource_.get(), rearSound, false, 0.0f);
    }
}

} // namespace game
