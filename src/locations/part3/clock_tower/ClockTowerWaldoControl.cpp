/*
 * Loops one idle clip from the start and, on request, plays the take-off clip once before moving
 * on to the second idle and calling back.
 */
#include "locations/part3/clock_tower/ClockTowerWaldoControl.h"

#include "core/sound/SoundManager.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void ClockTowerWaldoControl::onStarted() {
    playClip(_waldo, waldoAnimationNames::waldo_idle_1, true);
}

void ClockTowerWaldoControl::PlayHeadCoverTakeOffAnimation(std::function<void()> onFinished) {
    SoundManager::PlaySound(_headCoverTakeOffSound, 1.0f);
    plat::SkeletonAnimation* waldo = _waldo.get();
    // With no skeleton the callback still runs at once, so the closing sequence waiting on it goes
    // on to its last line.
    if (!waldo) {
        if (onFinished) {
            onFinished();
        }
        return;
    }
    plat::Handle<ClockTowerWaldoControl> self(this);
    clips_.once(*waldo, waldoAnimationNames::waldo_takeOff, [self, onFinished = std::move(onFinished)] {
        if (ClockTowerWaldoControl* c = self.get()) {
            SoundManager::PlaySound(c->_laugh, 1.0f);
            SoundManager::PlaySound(c->_reveal, 1.0f);
            playClip(c->_waldo, waldoAnimationNames::waldo_idle_2, true);
        }
        // Outside the check on self, so the caller's callback does not depend on this component
        // still being there.
        if (onFinished) {
            onFinished();
        }
    });
    waldo->setAnimation(0, waldoAnimationNames::waldo_takeOff, false);
}

} // namespace game
