#pragma once

#include "platform/routine/Task.h"
#include "platform/time/TimeSpan.h"

#include <string>

namespace game {

// Countdown texts, the internet reachability probe and whether a stored asset can be loaded now.
class Utils {
public:
    static constexpr const char* kProbeAddressesSetting = "connectivity.probeAddresses";

    static std::string ConvertSecondsToHumanReadableTime(int secondsCount, bool showHours, bool showMinutes);
    static std::string ConvertTimeSpanToHumanReadableTime(plat::TimeSpan span);
    // Tries the probe addresses in order; true at the first request that succeeds.
    static plat::Task<bool> CheckInternetConnectionAsync();
    // True when nothing is left to download for key, else whether the internet is reachable.
    static plat::Task<bool> CanLoadAddressable(std::string key);
};

} // namespace game
