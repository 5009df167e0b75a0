#pragma once

#include "data/MiniGameType.h"

#include <string>

namespace game {

// A play-room game's leaderboard; the identifiers are settings ("leaderboards.<game type>").
struct MiniGamesLeaderboardsInfo {
    std::string LeaderboardId;

    static MiniGamesLeaderboardsInfo FlyingBall();
    static MiniGamesLeaderboardsInfo Ducks();
    static MiniGamesLeaderboardsInfo PlatformPursuit();
    static MiniGamesLeaderboardsInfo DreamRunner();
    static MiniGamesLeaderboardsInfo Tetris();

    // Throws std::invalid_argument("The type is wrong") for a game without a leaderboard.
    static MiniGamesLeaderboardsInfo GetLeaderboardInfoByGameType(MiniGameType type);
    static std::string GetLeaderboardID(MiniGameType type) {
        return GetLeaderboardInfoByGameType(type).LeaderboardId;
    }
};

} // namespace game
