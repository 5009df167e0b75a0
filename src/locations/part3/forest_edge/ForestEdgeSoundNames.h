#pragma once

#include <array>
#include <string_view>

namespace game {

// The forest edge's sounds; a member's name is its entry's name.
enum class ForestEdgeSoundNames {
    FrogLick,
    FrogGulp,
    BackgroundSound,
    Bear,
    CowChunig,
    CowWalking,
    CowMoo,
    FrogClick,
    FrogJump,
    Squirell,
    TreeSpiderClick,
};

inline std::string_view toString(ForestEdgeSoundNames n) {
    static constexpr std::array<std::string_view, 11> names{
        "FrogLick", "FrogGulp",  "BackgroundSound", "Bear",     "CowChunig",       "CowWalking",
        "CowMoo",   "FrogClick", "FrogJump",        "Squirell", "TreeSpiderClick",
    };
    return names.at(static_cast<std::size_t>(n));
}

} // namespace game
