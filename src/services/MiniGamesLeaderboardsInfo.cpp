/*
 * Reads leaderboard identifiers from the settings, one key per game, and maps a game type to its
 * lookup; nothing is cached, so each call reads the settings again.
 */
#include "services/MiniGamesLeaderboardsInfo.h"

#include "platform/scene/Engine.h"
#include "platform/sdk/Settings.h"

#include <stdexcept>

namespace game {

namespace {
MiniGamesLeaderboardsInfo fromSettings(const char* path) {
    auto* settings = plat::Engine::current().findSystem<plat::Settings>();
    // Without a settings service the identifier is empty and nothing is thrown.
    return {settings ? settings->getString(path) : std::string()};
}
} // namespace

// The keys follow the enumeration names, not the method names: FlyingBall reads FloppyBall,
// PlatformPursuit reads PlatformJump and DreamRunner reads RadadRunner.
MiniGamesLeaderboardsInfo MiniGamesLeaderboardsInfo::FlyingBall() {
    return fromSettings("leaderboards.FloppyBall");
}
MiniGamesLeaderboardsInfo MiniGamesLeaderboardsInfo::Ducks() {
    return fromSettings("leaderboards.Ducks");
}
MiniGamesLeaderboardsInfo MiniGamesLeaderboardsInfo::PlatformPursuit() {
    return fromSettings("leaderboards.PlatformJump");
}
MiniGamesLeaderboardsInfo MiniGamesLeaderboardsInfo::DreamRunner() {
    return fromSettings("leaderboards.RadadRunner");
}
MiniGamesLeaderboardsInfo MiniGamesLeaderboardsInfo::Tetris() {
    return fromSettings("leaderboards.Tetris");
}

MiniGamesLeaderboardsInfo MiniGamesLeaderboardsInfo::GetLeaderboardInfoByGameType(MiniGameType type) {
    switch (type) {
    case MiniGameType::FloppyBall:
        return FlyingBall();
    case MiniGameType::PlatformJump:
        return PlatformPursuit();
    case MiniGameType::RadadRunner:
        return DreamRunner();
    case MiniGameType::Ducks:
        return Ducks();
    case MiniGameType::Tetris:
        return Tetris();
    case MiniGameType::Battle:
        // Battle leaves the switch and reaches the throw, as would a value outside the
        // enumeration.
        break;
    }
    throw std::invalid_argument("The type is wrong");
}

} // namespace game
