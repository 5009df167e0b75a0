#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace plat {
class Routine;
}

namespace game {

// The cool-down between two free hints granted by a rewarded ad. Counts down in whole seconds of
// game time, and keeps the remainder with the wall-clock time of the save in the preferences, so
// the time spent away (paused or quit) counts. One per main scene; a second one removes itself.
class RewardedTimeManager : public plat::Component {
public:
    static constexpr const char* TIME_LEFT_KEY = "reward_seconds_count_left";
    static constexpr const char* LAST_TIME_ENTERED_KEY = "reward_last_time_entered_in_seconds";
    // Below this a restored remainder is not worth a count.
    static constexpr int kMinRestoredSeconds = 2;

    static RewardedTimeManager* shared() { return shared_; }

    plat::Action<> OnRewardedBecameAvailable;
    plat::Action<> OnStateUpdated;
    plat::Action<> OnRewardedBecameUnavailable;
    plat::Action<int> OnTimeTick;

    bool CanUseRewarded() const { return !isTimerActive_; }
    // A rewarded ad has just granted a free hint: the cool-down starts.
    void RewardedAdUsed();
    int TimeLeft() const { return timerValue_; }
    // The part of the cool-down still to run; the divisor is the length of the current one.
    float TimeLeftPercent() const;
    int timeForAd() const { return timeForAd_; }

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;
    void onAppPaused(bool paused) override;
    void onAppQuit() override;

private:
    plat::Routine reinitTimer();
    plat::Routine count(int secondsLeft);
    void endCount();
    void saveTimeValues();
    // The seconds left of a stored cool-down, from the stored pair and the current time.
    int restoredSecondsLeft(std::int64_t now) const;

    static inline RewardedTimeManager* shared_ = nullptr;
    int timeForAd_ = 60;
    bool isTimerActive_ = false;
    int timerValue_ = 0;
};

} // namespace game
