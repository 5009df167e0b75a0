#pragma once

#include "ui/map/Map.h"

namespace game {

// The third story part.
class MapPart_3 : public Map {
public:
    MapType mapType() const override { return MapType::MapPart_3; }
};

} // namespace game
