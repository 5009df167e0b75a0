#pragma once

#include "platform/time/Stopwatch.h"

#include <functional>

namespace game {

class Location;

// The play-time stopwatch of one first play of a location. A pause for anything but a rewarded
// ad spoils the measure for good; a rewarded ad's time counts as play.
class LocPlayTimeTracker {
public:
    LocPlayTimeTracker();

    bool isRewardedShown = false;
    bool shouldMeasureTime = true;
    std::function<void()> rewardedShowEvent = [this] { isRewardedShown = true; };
    std::function<void(Location*, bool)> locFinishedEvent = [this](Location* loc, bool clue) {
        onLocFinished(loc, clue);
    };

    void appPaused(bool pauseState);
    const plat::Stopwatch& stopwatch() const { return stopwatch_; }

private:
    void onLocFinished(Location* loc, bool isClueFound);

    plat::Stopwatch stopwatch_;
};

} // namespace game
