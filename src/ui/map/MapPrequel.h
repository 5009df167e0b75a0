#pragma once

#include "ui/map/Map.h"

namespace game {

// The prequel.
class MapPrequel : public Map {
public:
    MapType mapType() const override { return MapType::MapPartPrequel; }
};

} // namespace game
