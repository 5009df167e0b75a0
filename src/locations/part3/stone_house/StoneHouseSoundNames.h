#pragma once

#include <array>
#include <string_view>

namespace game {

// The stone house's sounds; a member's name is its entry's name.
enum class StoneHouseSoundNames {
    BreakingEgg,
    Chick,
    CrystalRightPlaced,
    GnomShake,
    Whill,
    GnomStoneSlide,
    Water,
    WhillTrash,
};

inline std::string_view toString(StoneHouseSoundNames n) {
    static constexpr std::array<std::string_view, 8> names{
        "BreakingEgg",    "Chick", "CrystalRightPlaced", "GnomShake", "Whill",
        "GnomStoneSlide", "Water", "WhillTrash",
    };
    return names.at(static_cast<std::size_t>(n));
}

} // namespace game
