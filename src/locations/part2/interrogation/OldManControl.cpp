/*
 * Runs a small state machine over a skeleton: each scene-bound reaction leaves idle, starts a clip
 * and a sound, and backToIdle ends it. Drinking ends by itself, when the drink clip reports
 * completion; surprise and laughter last until their find is collected. The state also gates the
 * scene, through conditions that Initialize hangs on the document, the mug and the feather. The
 * sounds share one audio source, so stopping it silences whichever reaction was playing.
 */
#include "locations/part2/interrogation/OldManControl.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/interrogation/InterrogationSounds.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"

namespace game {

void OldManControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    sounds_ = loc ? loc->GetLocationSounds<InterrogationSounds>() : nullptr;
    plat::Handle<OldManControl> self(this);
    // The flag keeps a repeated Initialize from subscribing again while the first listener is
    // still attached.
    if (plat::SkeletonAnimation* sk = oldAnim.get(); sk && !listening_) {
        listening_ = true;
        animEndedToken_ = sk->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
    }
    play(IDLE, true);
    state_ = State::idle;
    setShown(mug, false);
    setShown(surprise, false);
    setShown(lough, false);
    // While he reacts, what is swiped to him slides back and the feather is refused.
    const auto idle = [self] { return self && self->state_ == State::idle; };
    // The condition reads the state at the time of the check, not now, and refuses once this
    // control is gone.
    if (ItemMovedAfterSwiped* d = document.get()) {
        d->additionalConditionForCompletion.add([idle](SwipeDirection) { return idle(); });
    }
    if (ItemMovedAfterSwiped* m = mugMoving.get()) {
        m->additionalConditionForCompletion.add([idle](SwipeDirection) { return idle(); });
    }
    if (ItemDefDrag_2* f = feather.get()) {
        f->additionalConditionForPlacing.add(idle);
    }
}

void OldManControl::play(const std::string& clip, bool loop) {
    playClip(oldAnim, clip, loop);
}

void OldManControl::say(const plat::AudioClipRef& clip, bool loop, float delay) {
    SoundManager::shared().PlaySound(audioSource_.get(), clip, loop, delay);
}

void OldManControl::mugMoved() {
    state_ = State::drinking;
    setShown(mugMoving, false);
    // The clip loops, but animEnded leaves it after the first completed pass.
    play(DRINK, true);
    say(sounds_ ? sounds_->oldManDrinkingSound : nullptr, false, 0.0f);
}

void OldManControl::animEnded(const plat::TrackEntry& entry) {
    // Other clips on this skeleton report here too, the looping idle included; only a finished
    // drink counts.
    if (entry.animationName() != DRINK) {
        return;
    }
    if (plat::SkeletonAnimation* sk = oldAnim.get(); sk && listening_) {
        sk->onComplete.remove(animEndedToken_);
        listening_ = false;
    }
    waterDrunk();
}

void OldManControl::waterDrunk() {
    backToIdle();
    setShown(mug, true);
}

void OldManControl::documentMoved() {
    state_ = State::surprise;
    setShown(surprise, true);
    play(SURPRISE, false);
    if (ItemMovedAfterSwiped* d = document.get()) {
        d->enableInteraction(false);
    }
    const plat::SkeletonAnimation* sk = oldAnim.get();
    // A 2 s clip would put the cry at 2 * 0.55 = 1.1 s; without a skeleton there is no delay.
    const float at = sk ? sk->animationDuration(SURPRISE) * SURPRISE_SOUND_AT : 0.0f;
    say(sounds_ ? sounds_->oldManSurprisingSound : nullptr, false, at);
}

void OldManControl::featherMoved() {
    state_ = State::lough;
    setShown(lough, true);
    play(SMILE, true);
    if (ItemDefDrag_2* f = feather.get()) {
        f->enableInteraction(false);
    }
    // Looped, so it lasts until backToIdle stops the source.
    say(sounds_ ? sounds_->oldManLaughingSound : nullptr, true, 0.0f);
}

void OldManControl::surpriseCollected() {
    backToIdle();
}

void OldManControl::loughCollected() {
    backToIdle();
}

void OldManControl::backToIdle() {
    state_ = State::idle;
    play(IDLE, true);
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
}

} // namespace game
