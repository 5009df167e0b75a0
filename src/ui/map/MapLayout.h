#pragma once

#include "data/MapType.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

namespace game {

// Where a map's icons stand: the map's width and each icon's centre (map pixels from its left edge
// and its vertical middle), in story order along the path drawn between them. Read from
// assets/maps/layouts.json.
struct MapLayout {
    float width = 0.0f;
    std::vector<glm::vec2> icons;

    // Throws, naming the file and the map, when the map is missing or a number is not valid.
    static MapLayout load(const std::filesystem::path& assetsDir, MapType type);
};

} // namespace game
