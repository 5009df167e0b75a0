/*
 * Converts between MapType values and their names with a table whose index is the value plus one,
 * so its order must follow the enum.
 */
#include "data/MapType.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, 7> kNames{"ComingSoon",     "MapDefault", "MapCodeItem",   "MapPart_3",
                                                 "MapPartPrequel", "MapXmas",    "NextPartComing"};
}

std::string_view toString(MapType map) {
    // MapPart_3 (2) reads index 3; values outside -1 to 5 give an empty view.
    const auto i = static_cast<std::size_t>(static_cast<int>(map) + 1);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<MapType> mapTypeFromString(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<MapType>(static_cast<int>(i) - 1);
        }
    }
    return std::nullopt;
}

} // namespace game
