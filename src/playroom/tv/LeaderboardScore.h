#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game::PlayRoom {

// A leaderboard's 64-bit score as a best score the TV can keep: -1 (no entry, an error, not
// signed in) and anything below is 0, anything past the largest int is the largest int.
inline int LeaderboardScoreToBest(std::int64_t score) {
    return static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace game::PlayRoom
