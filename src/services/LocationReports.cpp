/*
 * Forwards the events of a location run to the metrics tracker and the analytics helper, and owns
 * the stopwatch of the current play. LocationReady creates the stopwatch and subscribes it to the
 * rewarded-ad and location-end callbacks; the tokens and the location kept there let dropTracker
 * undo this. An empty metrics handle skips the metrics, while the analytics calls are made
 * regardless.
 */
#include "services/LocationReports.h"

#include "core/run/Location.h"
#include "services/AdsManager.h"
#include "services/AnalyticsHelper.h"
#include "services/LocationMetricsTracker.h"
#include "services/LocPlayTimeTracker.h"

namespace game {

// Constructor and destructor are defined here because the header only forward-declares
// LocPlayTimeTracker, and the unique_ptr needs the complete type to delete it.
LocationReports::LocationReports() = default;
LocationReports::~LocationReports() = default;

// Must run before the tracker is freed, since both callbacks hold a raw pointer to it. It only
// unsubscribes; the callers then replace or reset the tracker themselves.
void LocationReports::dropTracker() {
    if (!locPlayTimeTracker_) {
        return;
    }
    if (auto* ads = adsManager.get()) {
        ads->rewardedShowCallback.remove(trackerAdsToken_);
    }
    if (Location* previous = trackerLocation_.get()) {
        previous->locEndedCallback.remove(trackerLocToken_);
    }
}

void LocationReports::LocationReady(Location& loc) {
    dropTracker();
    locPlayTimeTracker_ = std::make_unique<LocPlayTimeTracker>();
    LocPlayTimeTracker* tracker = locPlayTimeTracker_.get();
    if (auto* ads = adsManager.get()) {
        trackerAdsToken_ = ads->rewardedShowCallback.add([tracker] { tracker->rewardedShowEvent(); });
    }
    trackerLocation_ = &loc;
    // Added after the run's own end handler, so it runs after it.
    trackerLocToken_ =
        loc.locEndedCallback.add([tracker](Location* l, bool clue) { tracker->locFinishedEvent(l, clue); });
}

void LocationReports::LocationStarted(Location& loc, bool isReplay) {
    if (auto* m = metrics.get()) {
        m->LocationStarted(&loc);
    }
    if (isReplay) {
        AnalyticsHelper::logLevelStartedReplay(loc.locName());
    } else {
        AnalyticsHelper::logLevelStarted(loc.locName());
    }
}

void LocationReports::ItemFound(Location& loc, std::string_view itemName, bool isFirstFindAfterHint) {
    AnalyticsHelper::logItemFound(loc.locName(), itemName);
    // A find after a hint is logged twice, so the plain event covers those finds as well.
    if (isFirstFindAfterHint) {
        AnalyticsHelper::logItemFoundAfterHint(loc.locName(), itemName);
    }
}

void LocationReports::ClueActivated(Location& loc, std::string_view goalName) {
    AnalyticsHelper::logClueActivated(loc.locName(), goalName);
}

void LocationReports::ClueFound(Location& loc, std::string_view goalName) {
    AnalyticsHelper::logClueFound(loc.locName(), goalName);
}

void LocationReports::LocationFinished(Location& loc) {
    if (auto* m = metrics.get()) {
        m->LocationFinished(&loc);
    }
}

void LocationReports::LevelCompleted(Location& loc, bool isReplay) {
    if (isReplay) {
        AnalyticsHelper::logLevelCompletedReplay(loc.locName());
    } else {
        AnalyticsHelper::logLevelCompleted(loc.locName());
    }
}

void LocationReports::onDestroyed() {
    // The location's end handler points at the stopwatch: it goes with it.
    dropTracker();
    locPlayTimeTracker_.reset();
}

void LocationReports::onAppPaused(bool pauseStatus) {
    if (LocPlayTimeTracker* tracker = locPlayTimeTracker_.get()) {
        tracker->appPaused(pauseStatus);
    }
}

} // namespace game
