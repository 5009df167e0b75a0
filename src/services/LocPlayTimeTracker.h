#pragma once

#include <functional>

namespace game {

class Location;

// The play-time stopwatch of one first play. Stand-in until the metrics step: it keeps the two
// hooks the game manager attaches and the pause rule's flags.
class LocPlayTimeTracker {
public:
    bool isRewardedShown = false;
    bool shouldMeasureTime = true;
    std::function<void()> rewardedShowEvent = [this] { isRewardedShown = true; };
    std::function<void(Location*, bool)> locFinishedEvent = [](Location*, bool) {};
};

} // namespace game
