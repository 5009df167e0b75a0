/*
 * Plays the goose's clips on track 0 and lets their completions choose what follows: a protest
 * returns to idle, and the egg clip first shows the egg. FeedMe locks the goose, sets the egg clip
 * and then starts the sound routine, which takes its timing from that clip.
 */
#include "locations/part1/backyard/ItemGoose.h"

#include "locations/part1/backyard/LocBackyard.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemGoose::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    sounds_ = backyardSoundsOf(loc);
    auto* sk = skAnim.get();
    if (!sk) {
        return;
    }
    sk->setAnimation(0, IDLE, true);
    clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { onAnimationComplete(e); });
}

void ItemGoose::protest() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, FALSE_CLICK, false);
    }
    if (sounds_) {
        BackyardSounds::play(sounds_->gooseWrongClick);
    }
}

void ItemGoose::onAnimationComplete(const plat::TrackEntry& entry) {
    auto* sk = skAnim.get();
    if (!sk) {
        return;
    }
    if (entry.animationName() == FALSE_CLICK) {
        sk->setAnimation(0, IDLE, true);
    } else if (entry.animationName() == BRING_EGG) {
        if (ItemInter* e = egg.get()) {
            e->gameObject().setActive(true);
        }
        sk->setAnimation(0, IDLE, true);
    }
}

void ItemGoose::FeedMe() {
    enableInteraction(false);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, BRING_EGG, false);
    }
    startRoutine(layingSounds());
}

plat::Routine ItemGoose::layingSounds() {
    // Measures whatever is on track 0, so FeedMe has to set the egg clip first. With an animation
    // end of 2 the voice plays after 0.8 s and the laying sound after 1.6 s; with no clip both
    // waits are zero.
    auto* sk = skAnim.get();
    auto entry = sk ? sk->current(0) : plat::TrackEntryRef{};
    const float d = entry ? entry->animationEnd() : 0.0f;
    co_await plat::WaitForSeconds{0.4f * d};
    if (sounds_) {
        BackyardSounds::play(sounds_->gooseVoice);
    }
    co_await plat::WaitForSeconds{0.4f * d};
    if (sounds_) {
        BackyardSounds::play(sounds_->layingEgg);
    }
}

void ItemGoose::OnEggCollected() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

} // namespace game
