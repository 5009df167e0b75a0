#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::PlayRoom {

// The arcade games. The member name is part of stored keys and picks the leaderboard, so names
// and values never change.
enum class MiniGameType : std::int32_t {
    FloppyBall = 0,
    PlatformJump = 1,
    RadadRunner = 2,
    Ducks = 3,
    Battle = 4,
    Tetris = 5,
};

// The member name ("FloppyBall", ...); "" for a value outside the enumeration.
std::string_view MiniGameTypeName(MiniGameType type);
// The member of that name, or none.
std::optional<MiniGameType> MiniGameTypeFromName(std::string_view name);

} // namespace game::PlayRoom
