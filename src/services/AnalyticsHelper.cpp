#include "services/AnalyticsHelper.h"

#include "core/DataManager.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace game {

namespace {
void event(std::string_view name, LocName loc, std::string_view extra = {}) {
    if (extra.empty()) {
        plat::Log::line(fmt::format("ANALYTICS {} {}", name, toString(loc)));
    } else {
        plat::Log::line(fmt::format("ANALYTICS {} {} {}", name, toString(loc), extra));
    }
}
} // namespace

void AnalyticsHelper::logLevelStarted(LocName loc) {
    event("level_start", loc);
}
void AnalyticsHelper::logLevelStartedReplay(LocName loc) {
    event("level_start_replay", loc);
}
void AnalyticsHelper::logLevelCompleted(LocName loc) {
    event("level_complete", loc);
}
void AnalyticsHelper::logLevelCompletedReplay(LocName loc) {
    event("level_complete_replay", loc);
}
void AnalyticsHelper::logItemFound(LocName loc, std::string_view item) {
    event("item_found", loc, item);
}
void AnalyticsHelper::logItemFoundAfterHint(LocName loc, std::string_view item) {
    event("item_found_after_hint", loc, item);
}
void AnalyticsHelper::logClueActivated(LocName loc, std::string_view goal) {
    event("clue_activated", loc, goal);
}
void AnalyticsHelper::logClueFound(LocName loc, std::string_view goal) {
    event("clue_found", loc, goal);
}

namespace {
void locNumberEvent(std::string_view name) {
    plat::Log::line(fmt::format("ANALYTICS {} loc_number {}", name, DataManager::GetCurrentLocationIndex()));
}
} // namespace

void AnalyticsHelper::logPartCompletedDialogShown(MapType map) {
    plat::Log::line(fmt::format("ANALYTICS part_completed_shown_{}", toString(map)));
}
void AnalyticsHelper::logFacebookButtonClicked(MapType map) {
    plat::Log::line(fmt::format("ANALYTICS facebook_clicked_{}", toString(map)));
}
void AnalyticsHelper::RateDialogeAppeard() {
    locNumberEvent("dialog_shown_rate");
}
void AnalyticsHelper::RateDialogeClicked() {
    locNumberEvent("dialog_clicked_rate");
}
void AnalyticsHelper::FacebookDialogeAppeard() {
    locNumberEvent("dialog_shown_facebook");
}
void AnalyticsHelper::FacebookDialogeClicked() {
    locNumberEvent("dialog_clicked_facebook");
}

} // namespace game
