#pragma once

#include "data/LocName.h"
#include "data/MapType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Every analytics event the game sends, one operation each, so names and parameters live here
// only. Nothing is sent (nor queued) until FirebaseControl holds its ready handle.
class AnalyticsHelper {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The four sends. Only the name-only send applies the name rule (blanks to underscores, at
    // most 40 characters: a longer name is cut to 39).
    static void logEvent(std::string_view name);
    static void logEvent(std::string_view name, const Parameters& parameters);
    static void logEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void logEvent(std::string_view name, std::string_view parameter, std::int64_t value);
    static std::string eventNameRule(std::string_view name);
    // The play-room game's analytics suffix by game type; empty for a type without one.
    static std::string_view playroomGameName(int miniGameType);

    static void logFirebaseInitialized();

    static void logTutStarted();
    static void logTutBadgeCollected();
    static void logTutShelfOpened();
    static void logTutGunCollected();
    static void logTutPaperCrumpled();
    static void logTutPaperThrown();
    static void logTutRecycleBinCollected();
    static void logTutHintUsed();
    static void logTutHatMoved();
    static void logTutHandcuffsCollected();
    static void logTutPhoneCollected();
    static void logTutFlowerCollected();
    static void logTutPhoneAnswered();
    static void logTutCompleted();
    static void logTutClueFound();

    static void logLevelStarted(LocName loc);
    static void logLevelStartedReplay(LocName loc);
    static void logLevelCompleted(LocName loc);
    static void logLevelCompletedReplay(LocName loc);
    static void logItemFound(LocName loc, std::string_view itemName);
    static void logItemFoundAfterHint(LocName loc, std::string_view itemName);
    static void logLocCompletionTime(LocName loc, std::int64_t seconds);
    static void logClueActivated(LocName loc, std::string_view goalName);
    static void logClueFound(LocName loc, std::string_view goalName);
    // itemName is "CLUE" for the goal.
    static void logHintMarketOpened(LocName loc, std::string_view itemName);
    static void logHintMarketAction(std::string_view action, LocName loc, std::string_view itemName);
    static void logHintUsed(LocName loc, std::string_view itemName);
    static void LogGetSkipFromMarketPanel(LocName loc, std::string_view gameName, std::string_view action);
    static void logMiniGameUIAction(std::string_view gameName, std::string_view action);
    static void logMiniGameStarted();
    static void logMiniGameFinished();

    static void logCassettePutInTV();
    static void logDuckGameOpened();
    static void logDuckGameClosed();
    static void logDuckGameFinished();
    static void logDuckGameSuckMissed();
    static void logDuckGameDuckShot();
    static void logGirlGameStarted();
    static void logGirlJumpsTrue();
    static void logGirlJumpsFalse();
    static void logGirlGameFinished();
    static void LogFightManStarted();
    static void LogFightManHit();
    static void LogFightManMissed();
    static void LogFightManFinished();
    static void LogMathRiddleOpened();
    static void LogMathRiddleClosed();
    static void LogMathRiddleSolved();

    static void LogAdInitialized(const std::vector<std::string>& adaptersStatusValues);
    static void LogAddLoadError(std::string_view errorCode, std::string_view adType,
                                std::string_view mediationClass);

    static void LogPlayerEnteredPlayroom();
    static void LogPlayroomMiniGameStarted(int miniGameType);
    static void LogPlayroomMiniGameEnd(int miniGameType, std::int64_t score);
    static void LogPlayroomInterstatialAdShown(int miniGameType);
    static void LogPlayroomLeaderboardOpened(int miniGameType);

    // Map dialogs; "loc_number" is the number of completed locations.
    static void logPartCompletedDialogShown(MapType map);
    static void logFacebookButtonClicked(MapType map);
    static void RateDialogeAppeard();
    static void RateDialogeClicked();
    static void FacebookDialogeAppeard();
    static void FacebookDialogeClicked();
};

} // namespace game
