#pragma once

#include "data/LocName.h"
#include "data/MapType.h"

#include <string>
#include <string_view>

namespace game {

// One operation per analytics event. Stand-in until the analytics step: each event is written to
// the console log as "ANALYTICS <event> <values>" so the run can be followed and tested.
class AnalyticsHelper {
public:
    static void logLevelStarted(LocName loc);
    static void logLevelStartedReplay(LocName loc);
    static void logLevelCompleted(LocName loc);
    static void logLevelCompletedReplay(LocName loc);
    static void logItemFound(LocName loc, std::string_view itemName);
    static void logItemFoundAfterHint(LocName loc, std::string_view itemName);
    static void logClueActivated(LocName loc, std::string_view goalName);
    static void logClueFound(LocName loc, std::string_view goalName);
    // Map dialogs; "loc_number" is the number of completed locations.
    static void logPartCompletedDialogShown(MapType map);
    static void logFacebookButtonClicked(MapType map);
    static void RateDialogeAppeard();
    static void RateDialogeClicked();
    static void FacebookDialogeAppeard();
    static void FacebookDialogeClicked();
};

} // namespace game
