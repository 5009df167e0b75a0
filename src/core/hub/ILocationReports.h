#pragma once

#include <string_view>

namespace game {

class Location;

// What the location run reports as it goes, at the moments it happens: the level metrics, the
// analytics events and the play-time stopwatch. The start-up assembly puts the services that send
// them on the hub.
class ILocationReports {
public:
    virtual ~ILocationReports() = default;
    // A first play is ready to start (a replay reports nothing here).
    virtual void LocationReady(Location& loc) = 0;
    virtual void LocationStarted(Location& loc, bool isReplay) = 0;
    virtual void ItemFound(Location& loc, std::string_view itemName, bool isFirstFindAfterHint) = 0;
    virtual void ClueActivated(Location& loc, std::string_view goalName) = 0;
    virtual void ClueFound(Location& loc, std::string_view goalName) = 0;
    // The end, before it is saved; then the completion, once saved.
    virtual void LocationFinished(Location& loc) = 0;
    virtual void LevelCompleted(Location& loc, bool isReplay) = 0;
};

} // namespace game
