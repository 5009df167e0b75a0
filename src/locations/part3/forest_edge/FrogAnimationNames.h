#pragma once

#include <array>
#include <string_view>

namespace game {

// The frog's clips; a member's name is the clip's name.
enum class FrogAnimationNames {
    blue_eat,
    blue_idle,
    go_out,
    green_eat,
    green_idle,
    green_idle2,
    purple_eat,
    purple_idle,
    red_eat,
    red_idle,
};

inline std::string_view toString(FrogAnimationNames n) {
    static constexpr std::array<std::string_view, 10> names{
        "blue_eat",    "blue_idle",  "go_out",      "green_eat", "green_idle",
        "green_idle2", "purple_eat", "purple_idle", "red_eat",   "red_idle",
    };
    return names.at(static_cast<std::size_t>(n));
}

} // namespace game
