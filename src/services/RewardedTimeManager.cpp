/*
 * Runs a cool-down that carries on across pausing and quitting. RewardedAdUsed starts a full count
 * and reinitTimer resumes a stored one; both lead to count, which ticks once a second and finishes
 * in endCount. Pausing, quitting and the end of a count store the seconds left together with the
 * clock time, and restoredSecondsLeft turns that pair back into a remainder. onStarted,
 * onAppPaused and RewardedAdUsed stop the running routines first, so that two counts never work on
 * timerValue_ at once.
 */
#include "services/RewardedTimeManager.h"

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/time/ClockService.h"
#include "services/FirebaseControl.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace game {

namespace {

std::int64_t unixSeconds() {
    auto* clock = plat::Engine::current().findSystem<plat::ClockService>();
    return clock ? clock->utcNow().secondsSinceEpoch() : 0;
}

plat::Prefs* prefs() {
    return plat::Engine::current().findSystem<plat::Prefs>();
}

} // namespace

void RewardedTimeManager::onCreated() {
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        plat::Engine::current().destroy(*this);
    }
}

void RewardedTimeManager::onDestroyed() {
    // A duplicate that removes itself passes through here too and must not clear the pointer to
    // the first instance.
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

void RewardedTimeManager::onStarted() {
    if (shared_ != this) {
        return;
    }
    stopAllRoutines();
    startRoutine(reinitTimer());
}

float RewardedTimeManager::TimeLeftPercent() const {
    // Both values are cast before the division: 15 of 60 seconds gives 0.25, where whole numbers
    // would give 0.
    return static_cast<float>(timerValue_) / static_cast<float>(timeForAd_);
}

int RewardedTimeManager::restoredSecondsLeft(std::int64_t now) const {
    plat::Prefs* p = prefs();
    if (!p) {
        return 0;
    }
    std::int64_t last = now;
    if (p->hasKey(LAST_TIME_ENTERED_KEY)) {
        const std::string text = p->getString(LAST_TIME_ENTERED_KEY, "");
        std::int64_t parsed = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc{} || end != text.data() + text.size()) {
            plat::Log::error("REWARD_", "stored save time is not a number: taken as now");
        } else if (parsed < 0) {
            // Before 1970: never written by this game, and now - parsed could overflow.
            plat::Log::error("REWARD_", "stored save time {} is out of range: taken as now", parsed);
        } else {
            last = parsed;
        }
    }
    // A save time ahead of the clock means the clock was set back: nothing is known to have passed.
    last = std::min(last, now);
    // With 50 seconds stored at time 1000, a restore at 1020 gives 30, and one at 1100 gives -50,
    // raised to 0. The upper bound matters when the configured length has become shorter than the
    // stored remainder.
    const std::int64_t left = std::int64_t{p->getInt(TIME_LEFT_KEY, 0)} - (now - last);
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::max(0, timeForAd_)));
}

plat::Routine RewardedTimeManager::reinitTimer() {
    if (!FirebaseControl::IsFirebaseReady()) {
        co_await plat::WaitForSeconds{3.0f};
    }
    // Must come before the restore, which clamps its result to this length.
    timeForAd_ = FirebaseControl::GetTimeForRewarded();
    const int left = restoredSecondsLeft(unixSeconds());
    timerValue_ = left;
    if (left >= kMinRestoredSeconds) {
        isTimerActive_ = true;
        startRoutine(count(left));
    } else if (isTimerActive_) {
        // The cool-down ran out while the app was away: listeners last heard that the ad was
        // unavailable, so they need the opposite event.
        endCount();
    }
}

void RewardedTimeManager::RewardedAdUsed() {
    isTimerActive_ = true;
    timeForAd_ = timerValue_ = FirebaseControl::GetTimeForRewarded();
    stopAllRoutines();
    startRoutine(count(timerValue_));
}

plat::Routine RewardedTimeManager::count(int secondsLeft) {
    timerValue_ = secondsLeft;
    OnRewardedBecameUnavailable();
    while (timerValue_ > 0) {
        co_await plat::WaitForSeconds{1.0f};
        --timerValue_;
        OnTimeTick(timerValue_);
    }
    endCount();
}

void RewardedTimeManager::endCount() {
    isTimerActive_ = false;
    OnRewardedBecameAvailable();
    saveTimeValues();
}

void RewardedTimeManager::saveTimeValues() {
    if (plat::Prefs* p = prefs()) {
        p->setInt(TIME_LEFT_KEY, timerValue_);
        p->setString(LAST_TIME_ENTERED_KEY, std::to_string(unixSeconds()));
    }
}

void RewardedTimeManager::onAppPaused(bool paused) {
    if (shared_ != this) {
        return;
    }
    if (paused) {
        saveTimeValues();
        return;
    }
    stopAllRoutines();
    startRoutine(reinitTimer());
}

void RewardedTimeManager::onAppQuit() {
    if (shared_ == this) {
        saveTimeValues();
    }
}

} // namespace game
