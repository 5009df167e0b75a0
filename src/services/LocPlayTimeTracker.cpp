/*
 * Starts timing at construction and logs the elapsed whole seconds when the location finishes,
 * provided no pause has cleared the measuring flag.
 */
#include "services/LocPlayTimeTracker.h"

#include "core/run/Location.h"
#include "services/AnalyticsHelper.h"

#include <cmath>

namespace game {

LocPlayTimeTracker::LocPlayTimeTracker() : stopwatch_(plat::Stopwatch::startNew()) {}

void LocPlayTimeTracker::appPaused(bool pauseState) {
    if (pauseState) {
        if (!isRewardedShown) {
            shouldMeasureTime = false;
        }
    } else if (isRewardedShown) {
        // Coming back uses up the mark, so the next pause needs another rewarded ad to be excused.
        isRewardedShown = false;
    }
}

void LocPlayTimeTracker::onLocFinished(Location* loc, bool) {
    if (!shouldMeasureTime || !loc) {
        return;
    }
    stopwatch_.stop();
    AnalyticsHelper::logLocCompletionTime(loc->locName(),
                                          static_cast<std::int64_t>(std::floor(stopwatch_.elapsedSeconds())));
}

} // namespace game
