#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The maps and parts. The member name is the map's asset key and the suffix of stored keys.
enum class MapType : std::int32_t {
    ComingSoon = -1,
    MapDefault = 0,
    MapCodeItem = 1,
    MapPart_3 = 2,
    MapPartPrequel = 3,
    MapXmas = 4,
    NextPartComing = 5,
};

std::string_view toString(MapType map);
std::optional<MapType> mapTypeFromString(std::string_view name);

} // namespace game
