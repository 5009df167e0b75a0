/*
 * Turns button steps into a time and ends the puzzle when that time is the target. Each button's
 * callback advances its own counter and then shares stepped, which plays the click, redraws the
 * digits and checks both counters. Its true answer means the clock has just been solved and
 * switched off.
 */
#include "locations/part2/interrogation/ClockControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/interrogation/ItemClickIncrementor.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/TextMesh.h"

#include <string>

namespace game {

void ClockControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::Handle<ClockControl> self(this);
    if (ItemClickIncrementor* h = incrementHours.get()) {
        h->incrementCallback.add([self] { return self && self->hoursIncremented(); });
    }
    if (ItemClickIncrementor* m = incrementMinutes.get()) {
        m->incrementCallback.add([self] { return self && self->minutesIncremented(); });
    }
    // The counters are reset before the digits are drawn, so the clock starts at 0 and 0.
    hourCounter_ = 0;
    minutesCounter_ = 0;
    showNumbers();
    setShown(clockCollect, false);
}

bool ClockControl::hoursIncremented() {
    // The maximum is itself shown: 11 goes to 12, and 12 goes to 0.
    hourCounter_ = step(hourCounter_, MAX_HOUR);
    return stepped();
}

bool ClockControl::minutesIncremented() {
    minutesCounter_ = step(minutesCounter_, MAX_MINUTES);
    return stepped();
}

bool ClockControl::checkForTime() const {
    return hourCounter_ == TARGET_HOUR && minutesCounter_ == TARGET_MINUTES;
}

bool ClockControl::stepped() {
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource_.get(), sm.soundsData().justClicked.clip, false, 0.0f);
    showNumbers();
    // Either button may make the last step: 7:44 plus a minute or 6:45 plus an hour.
    if (!checkForTime()) {
        return false;
    }
    disableClock();
    return true;
}

void ClockControl::showNumbers() {
    if (plat::TextMesh* t = textHour.get()) {
        t->setText(std::to_string(hourCounter_));
    }
    if (plat::TextMesh* t = textMinutes.get()) {
        t->setText(std::to_string(minutesCounter_));
    }
}

void ClockControl::disableClock() {
    // The collectable clock, hidden since the start, takes over before this object switches itself
    // off.
    setShown(clockCollect, true);
    setSpriteShown(clockCollect, true);
    gameObject().setActive(false);
}

} // namespace game
