/*
 * Drives a chain of steps in which each one unlocks the next. DropMango moves the mango along its
 * path and then calls WakeUp, which makes the bear clickable; OnBearClicked plays the walk clip
 * while shrinking the bear, and the end of that clip enables the clue. Collecting the clue raises
 * OnActionCompleted. All clips share track 0, so starting one replaces the one before.
 */
#include "locations/part3/forest_edge/ForestEdgeBearControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <array>

namespace game {

namespace {

// Plays a one-shot and runs then once it has completed (never when it is replaced first).
template <class F>
void playThen(plat::SkeletonAnimation& sk, std::string_view clip, F then) {
    plat::TrackEntryRef e = sk.setAnimation(0, clip, false);
    // The follow-up hangs on this entry alone, so it belongs to this one playback and not to later
    // uses of the same clip.
    if (e && !e->isEmpty()) {
        e->onComplete.add([then](plat::TrackEntry&) { then(); });
    }
}

} // namespace

std::string_view ForestEdgeBearControl::nameOf(BearAnimationNames n) {
    // The order must match the enum, since the value is the index; at() throws for a value outside
    // it.
    static constexpr std::array<std::string_view, 5> names{"idle", "sleep", "wake_up", "wake_up_idle",
                                                           "walk"};
    return names.at(static_cast<std::size_t>(n));
}

ItemDefClick* ForestEdgeBearControl::bearClick() const {
    plat::SkeletonAnimation* bear = _bear.get();
    return bear ? bear->gameObject().getComponent<ItemDefClick>() : nullptr;
}

void ForestEdgeBearControl::onStarted() {
    if (plat::SkeletonAnimation* bear = _bear.get()) {
        bear->setAnimation(0, nameOf(BearAnimationNames::sleep), true);
    }
}

void ForestEdgeBearControl::DropMango() {
    SoundManager::PlaySound(_clueActivation, 1.0f);
    plat::GameObject* mango = _mango.get();
    // Without a mango there is no fall to wait for, so the bear wakes at once and the chain goes
    // on.
    if (!mango) {
        WakeUp();
        return;
    }
    plat::Handle<ForestEdgeBearControl> self(this);
    engine()
        .tweens()
        .pathLocal(*mango, _mangoDropPath, MANGO_FALL, plat::PathType::CatmullRom, 10)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (ForestEdgeBearControl* c = self.get()) {
                c->WakeUp();
            }
        });
}

void ForestEdgeBearControl::WakeUp() {
    plat::SkeletonAnimation* bear = _bear.get();
    if (!bear) {
        return;
    }
    plat::Handle<plat::SkeletonAnimation> sk(bear);
    playThen(*bear, nameOf(BearAnimationNames::wake_up), [sk] {
        if (plat::SkeletonAnimation* b = sk.get()) {
            b->setAnimation(0, nameOf(BearAnimationNames::wake_up_idle), true);
        }
    });
    // Clicks are accepted as soon as the wake-up clip starts. A click during it replaces the clip
    // with the walk, and the switch to wake_up_idle is then dropped.
    if (ItemDefClick* click = bearClick()) {
        click->enableInteraction(true);
    }
}

void ForestEdgeBearControl::OnBearClicked() {
    if (ForestEdgeAudioManager* audio = ForestEdgeAudioManager::Instance()) {
        audio->PlaySound(ForestEdgeAudioManager::SoundNames::Bear);
    }
    plat::SkeletonAnimation* bear = _bear.get();
    if (!bear) {
        return;
    }
    const std::string_view walk = nameOf(BearAnimationNames::walk);
    // Takes its duration from the walk clip, so the shrinking and the walking end together, even
    // if the clip's length changes.
    engine()
        .tweens()
        .scale(bear->gameObject(), WALK_AWAY_SCALE, bear->animationDuration(walk))
        .setEase(plat::Ease::Linear);
    plat::Handle<ForestEdgeBearControl> self(this);
    playThen(*bear, walk, [self] {
        ForestEdgeBearControl* c = self.get();
        if (!c) {
            return;
        }
        if (plat::SkeletonAnimation* b = c->_bear.get()) {
            b->setAnimation(0, nameOf(BearAnimationNames::idle), true);
        }
        // The clue is unlocked only here, after the walk has played through, so it cannot be
        // swiped while the bear is still leaving.
        if (ItemMovedAfterSwiped* clue = c->_clue.get()) {
            clue->enableInteraction(true);
        }
    });
}

void ForestEdgeBearControl::OnClueCollected() {
    OnActionCompleted.invoke();
}

} // namespace game
