#pragma once

#include "core/hub/ILocationReports.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace game {

class AdsManager;
class LocPlayTimeTracker;
class LocationMetricsTracker;

// Sends what the location run reports: the level metrics, the analytics events, and the play-time
// stopwatch of a first play (a rewarded ad counts as play, any other pause spoils it).
class LocationReports : public plat::Component, public ILocationReports {
public:
    plat::Handle<LocationMetricsTracker> metrics;
    plat::Handle<AdsManager> adsManager;

    LocationReports();
    ~LocationReports() override;

    LocPlayTimeTracker* locPlayTimeTracker() const { return locPlayTimeTracker_.get(); }

    void LocationReady(Location& loc) override;
    void LocationStarted(Location& loc, bool isReplay) override;
    void ItemFound(Location& loc, std::string_view itemName, bool isFirstFindAfterHint) override;
    void ClueActivated(Location& loc, std::string_view goalName) override;
    void ClueFound(Location& loc, std::string_view goalName) override;
    void LocationFinished(Location& loc) override;
    void LevelCompleted(Location& loc, bool isReplay) override;

    void onAppPaused(bool pauseStatus) override;
    void onDestroyed() override;

private:
    void dropTracker();

    std::unique_ptr<LocPlayTimeTracker> locPlayTimeTracker_;
    plat::ListenerToken trackerAdsToken_ = 0;
    plat::ListenerToken trackerLocToken_ = 0;
    plat::Handle<Location> trackerLocation_;
};

} // namespace game
