#include "services/LocationMetricsTracker.h"

#include "core/Location.h"
#include "platform/log/Log.h"

namespace game {

void LocationMetricsTracker::LocationStarted(Location* location) {
    plat::Log::line(std::string("METR_ level_start ") + std::string(toString(location->locName())));
}

void LocationMetricsTracker::LocationFinished(Location* location) {
    plat::Log::line(std::string("METR_ level_finish ") + std::string(toString(location->locName())));
}

} // namespace game
