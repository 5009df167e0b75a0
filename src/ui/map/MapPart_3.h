#pragma once

#include "ui/map/Map.h"

namespace game {

// Part 3.
class MapPart_3 : public Map {
public:
    MapType mapType() const override { return MapType::MapPart_3; }
};

} // namespace game
