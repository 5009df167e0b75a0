/*
 * Turns game happenings into analytics events and hands them to the platform's analytics service.
 * The named operations build an event name and its parameters, then go through one of the logEvent
 * overloads, which look the service up through readyService. An event that comes before the
 * start-up check has succeeded, or while there is no engine or service, is dropped without a log
 * line, so callers need no check of their own. No state is kept here: readiness comes from
 * FirebaseControl and the current location from DataManager.
 */
#include "services/AnalyticsHelper.h"

#include "core/progress/DataManager.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsService.h"
#include "services/FirebaseControl.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace game {

namespace {

// The pointer is looked up for each send and not kept, so an engine torn down between two sends
// cannot leave a stale one behind.
plat::AnalyticsService* readyService() {
    if (!FirebaseControl::IsFirebaseReady()) {
        return nullptr;
    }
    plat::Engine* e = plat::Engine::currentOrNull();
    return e ? e->findSystem<plat::AnalyticsService>() : nullptr;
}

std::string member(LocName loc) {
    return std::string(toString(loc));
}

// The enum's raw value in decimal, with no offset; logLevelCompletedReplay adds one to the same
// value.
std::string number(LocName loc) {
    return std::to_string(static_cast<std::int32_t>(loc));
}

// For the item "CLUE" this gives the location's name followed by "_CLUE". The prefix keeps items
// of the same name in two locations apart.
std::string itemName(LocName loc, std::string_view item) {
    return member(loc) + "_" + std::string(item);
}

// Runs as an argument, before logEvent tests for readiness, so DataManager is asked even when the
// event is then dropped.
std::string locNumber() {
    return std::to_string(DataManager::GetCurrentLocationIndex());
}

// Play-room game types without an entry give an empty event name; the send is still made.
std::string playroomEvent(std::string_view prefix, int miniGameType) {
    // The prefix brings its own trailing underscore: "playroom_started_" with type 3 gives
    // "playroom_started_ducks".
    const std::string_view game = AnalyticsHelper::playroomGameName(miniGameType);
    return game.empty() ? std::string() : std::string(prefix) + std::string(game);
}

} // namespace

std::string AnalyticsHelper::eventNameRule(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), ' ', '_');
    // A name of exactly 40 stays whole, while one of 41 loses its last two characters. The cut
    // takes the end, so names that differ only there can become the same event.
    if (out.size() > 40) {
        out.resize(39);
    }
    return out;
}

std::string_view AnalyticsHelper::playroomGameName(int miniGameType) {
    // The position is the game type, so type 2 is "radad". A new game belongs at the end:
    // inserting one earlier would rename the events of the types after it.
    static constexpr std::array<std::string_view, 4> kNames = {"flying_ball", "platform", "radad", "ducks"};
    // The lower bound matters as much as the upper one, since a negative type cast to size_t would
    // index far outside the table.
    if (miniGameType < 0 || miniGameType >= static_cast<int>(kNames.size())) {
        return {};
    }
    return kNames[static_cast<std::size_t>(miniGameType)];
}

// Names put together at run time, from a location, map or game, mostly come through here, which is
// why blanks and length are dealt with at this point.
void AnalyticsHelper::logEvent(std::string_view name) {
    if (auto* s = readyService()) {
        s->logEvent(eventNameRule(name));
    }
}

// The name goes out unchanged, so a caller that builds one has to keep it valid itself. An empty
// parameter list is passed on as it is.
void AnalyticsHelper::logEvent(std::string_view name, const Parameters& parameters) {
    if (auto* s = readyService()) {
        s->logEvent(std::string(name), parameters);
    }
}

void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    if (auto* s = readyService()) {
        s->logEvent(std::string(name), std::string(parameter), std::string(value));
    }
}

// Hands the value over as an integer instead of text; logLocCompletionTime uses both forms.
void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    if (auto* s = readyService()) {
        s->logEvent(std::string(name), std::string(parameter), value);
    }
}

// FirebaseControl calls this right after setting its ready flag; any earlier and readyService
// would drop the event.
void AnalyticsHelper::logFirebaseInitialized() {
    logEvent("firebase_initialized");
}

// The tutorial steps are sent once per call. Nothing here remembers a step already reported, so
// sending it a single time is up to the caller.
void AnalyticsHelper::logTutStarted() {
    logEvent("tutorial_started");
}
void AnalyticsHelper::logTutBadgeCollected() {
    logEvent("tutorial_sheriff_badge_collected");
}
void AnalyticsHelper::logTutShelfOpened() {
    logEvent("tutorial_shelf_opened");
}
void AnalyticsHelper::logTutGunCollected() {
    logEvent("tutorial_gun_collected");
}
void AnalyticsHelper::logTutPaperCrumpled() {
    logEvent("tutorial_paper_crumpled");
}
void AnalyticsHelper::logTutPaperThrown() {
    logEvent("tutorial_paper_thrown");
}
void AnalyticsHelper::logTutRecycleBinCollected() {
    logEvent("tutorial_recycle_bin_collected");
}
void AnalyticsHelper::logTutHintUsed() {
    logEvent("tutorial_hint_used");
}
void AnalyticsHelper::logTutHatMoved() {
    logEvent("tutorial_hat_moved");
}
void AnalyticsHelper::logTutHandcuffsCollected() {
    logEvent("tutorial_handcuffs_collected");
}
void AnalyticsHelper::logTutPhoneCollected() {
    logEvent("tutorial_phone_collected");
}
void AnalyticsHelper::logTutFlowerCollected() {
    logEvent("tutorial_flower_collected");
}
void AnalyticsHelper::logTutPhoneAnswered() {
    logEvent("tutorial_phone_answered");
}
void AnalyticsHelper::logTutCompleted() {
    logEvent("tutorial_completed");
}
void AnalyticsHelper::logTutClueFound() {
    logEvent("tutorial_clue_found");
}

// One start makes two events, one keyed by the location's name and one by its number, so adding
// their counts together would count each start twice.
void AnalyticsHelper::logLevelStarted(LocName loc) {
    logEvent("level_started_by_name", Parameters{{"loc_name", member(loc)}});
    logEvent("level_started_by_number", Parameters{{"loc_number", number(loc)}});
}

// The prefix takes 21 characters, so a location name of up to 19 passes the name rule uncut.
void AnalyticsHelper::logLevelStartedReplay(LocName loc) {
    logEvent("level_started_replay_" + member(loc));
}

void AnalyticsHelper::logLevelCompleted(LocName loc) {
    logEvent("level_passed_by_name", Parameters{{"loc_name", member(loc)}});
    logEvent("level_passed_by_number", Parameters{{"loc_number", number(loc)}});
}

// The second name carries the enum value plus one: value 3 is sent as "level_passed_replay_4",
// whereas logLevelCompleted would report "3" for the same location.
void AnalyticsHelper::logLevelCompletedReplay(LocName loc) {
    logEvent("level_passed_replay_" + member(loc));
    logEvent("level_passed_replay_" + std::to_string(static_cast<std::int32_t>(loc) + 1));
}

void AnalyticsHelper::logItemFound(LocName loc, std::string_view item) {
    logEvent("item_found", Parameters{{"item_name", itemName(loc, item)}});
}

void AnalyticsHelper::logItemFoundAfterHint(LocName loc, std::string_view item) {
    logEvent("item_found_hint", Parameters{{"item_name", itemName(loc, item)}});
}

// The same seconds go out twice under one event name: as text in "time_s" and as an integer in
// "time_d".
void AnalyticsHelper::logLocCompletionTime(LocName loc, std::int64_t seconds) {
    const std::string name = "level_" + member(loc) + "_time";
    logEvent(name, "time_s", std::to_string(seconds));
    logEvent(name, "time_d", seconds);
}

void AnalyticsHelper::logClueActivated(LocName loc, std::string_view goal) {
    logEvent("clue_available_", Parameters{{"item_name", itemName(loc, goal)}});
}

void AnalyticsHelper::logClueFound(LocName loc, std::string_view goal) {
    logEvent("clue_found", Parameters{{"item_name", itemName(loc, goal)}});
}

void AnalyticsHelper::logHintMarketOpened(LocName loc, std::string_view item) {
    logEvent("hint_market_opened", Parameters{{"item_name", itemName(loc, item)}});
}

// Action, location and item are joined into a single value, in that order, and go under the same
// key whichever action it is.
void AnalyticsHelper::logHintMarketAction(std::string_view action, LocName loc, std::string_view item) {
    logEvent("hint_market_action",
             Parameters{{"hint_purchased", fmt::format("{}_{}_{}", action, member(loc), item)}});
}

void AnalyticsHelper::logHintUsed(LocName loc, std::string_view item) {
    logEvent("hint_used", Parameters{{"item_name", itemName(loc, item)}});
}

void AnalyticsHelper::LogGetSkipFromMarketPanel(LocName loc, std::string_view gameName,
                                                std::string_view action) {
    logEvent("skip_get", Parameters{{"location", member(loc)},
                                    {"gameName", std::string(gameName)},
                                    {"action", std::string(action)}});
}

// Both parts end up in the event name and so fall under the name rule: "flying ball" with "open"
// gives "mini_game_flying_ball_open". The fixed start uses 10 of the 40 characters.
void AnalyticsHelper::logMiniGameUIAction(std::string_view gameName, std::string_view action) {
    logEvent(fmt::format("mini_game_{}_{}", gameName, action));
}

void AnalyticsHelper::logMiniGameStarted() {
    logEvent("mini_game_started");
}
void AnalyticsHelper::logMiniGameFinished() {
    logEvent("mini_game_finished");
}

void AnalyticsHelper::logCassettePutInTV() {
    logEvent("cassette_put_in_TV");
}
void AnalyticsHelper::logDuckGameOpened() {
    logEvent("duck_game_opened");
}
void AnalyticsHelper::logDuckGameClosed() {
    logEvent("duck_game_closed");
}
void AnalyticsHelper::logDuckGameFinished() {
    logEvent("duck_game_finished");
}
void AnalyticsHelper::logDuckGameSuckMissed() {
    logEvent("duck_game_missed");
}
void AnalyticsHelper::logDuckGameDuckShot() {
    logEvent("duck_game_shot");
}
void AnalyticsHelper::logGirlGameStarted() {
    logEvent("girl_game_started");
}
void AnalyticsHelper::logGirlJumpsTrue() {
    logEvent("girl_game_jump_true");
}
void AnalyticsHelper::logGirlJumpsFalse() {
    logEvent("girl_game_jump_false");
}
void AnalyticsHelper::logGirlGameFinished() {
    logEvent("girl_game_finished");
}
void AnalyticsHelper::LogFightManStarted() {
    logEvent("fightman_started");
}
void AnalyticsHelper::LogFightManHit() {
    logEvent("fightman_hit");
}
void AnalyticsHelper::LogFightManMissed() {
    logEvent("fightman_missed");
}
void AnalyticsHelper::LogFightManFinished() {
    logEvent("fightman_finished");
}
void AnalyticsHelper::LogMathRiddleOpened() {
    logEvent("math_riddle_opened");
}
void AnalyticsHelper::LogMathRiddleClosed() {
    logEvent("math_riddle_closed");
}
void AnalyticsHelper::LogMathRiddleSolved() {
    logEvent("math_riddle_solved");
}

// Keys follow the order of the list, so two statuses become "adapter_0" and "adapter_1". An empty
// list still sends the event, without parameters.
void AnalyticsHelper::LogAdInitialized(const std::vector<std::string>& adaptersStatusValues) {
    Parameters params;
    for (std::size_t i = 0; i < adaptersStatusValues.size(); ++i) {
        params.emplace_back(fmt::format("adapter_{}", i), adaptersStatusValues[i]);
    }
    logEvent("ad_initialized", params);
}

void AnalyticsHelper::LogAddLoadError(std::string_view errorCode, std::string_view adType,
                                      std::string_view mediationClass) {
    // An empty mediation class is replaced by the text "nullEmpty", so the parameter keeps a
    // visible value.
    logEvent("ad_error",
             Parameters{{"errorCode", std::string(errorCode)},
                        {"adType", std::string(adType)},
                        {"mediationFramework",
                         mediationClass.empty() ? std::string("nullEmpty") : std::string(mediationClass)}});
}

void AnalyticsHelper::LogPlayerEnteredPlayroom() {
    logEvent("playroom_player_entered_playroom", "loc_number", locNumber());
}
void AnalyticsHelper::LogPlayroomMiniGameStarted(int miniGameType) {
    logEvent(playroomEvent("playroom_started_", miniGameType));
}
// The score travels as an integer, through an overload that leaves the name uncut; the longest
// name built here, for "flying_ball", has 27 characters.
void AnalyticsHelper::LogPlayroomMiniGameEnd(int miniGameType, std::int64_t score) {
    logEvent(playroomEvent("playroom_scored_", miniGameType), "score", score);
}
// With "flying_ball" the name has 42 characters and is sent as
// "playroom_interstatial_ad_shown_flying_b"; with "platform" it has 39 and stays whole.
void AnalyticsHelper::LogPlayroomInterstatialAdShown(int miniGameType) {
    logEvent(playroomEvent("playroom_interstatial_ad_shown_", miniGameType));
}
void AnalyticsHelper::LogPlayroomLeaderboardOpened(int miniGameType) {
    logEvent(playroomEvent("playroom_leaderboard_opened_", miniGameType));
}

// The map is part of the event name here, so each map counts as an event of its own.
void AnalyticsHelper::logPartCompletedDialogShown(MapType map) {
    logEvent(fmt::format("part_completed_shown_{}", toString(map)));
}
void AnalyticsHelper::logFacebookButtonClicked(MapType map) {
    logEvent(fmt::format("facebook_clicked_{}", toString(map)));
}
// The location goes into a parameter, so one event name serves all locations; the Facebook dialog
// pair below works the same way.
void AnalyticsHelper::RateDialogeAppeard() {
    logEvent("dialog_shown_rate", "loc_number", locNumber());
}
void AnalyticsHelper::RateDialogeClicked() {
    logEvent("dialog_clicked_rate", "loc_number", locNumber());
}
void AnalyticsHelper::FacebookDialogeAppeard() {
    logEvent("dialog_shown_facebook", "loc_number", locNumber());
}
void AnalyticsHelper::FacebookDialogeClicked() {
    logEvent("dialog_clicked_facebook", "loc_number", locNumber());
}

} // namespace game
