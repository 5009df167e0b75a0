/*
 * Names the code-item map type and, once the base init has stored the map's size, passes each
 * inactive icon's rect to RepositionIcon.
 */
#pragma once

#include "ui/map/Map.h"

namespace game {

// The code-item variants of part-1 locations.
class MapCodeItems : public Map {
public:
    std::vector<plat::Handle<plat::RectTransform>> inactiveIcons;

    MapType mapType() const override { return MapType::MapCodeItem; }
    void init() override {
        Map::init();
        for (auto& rect : inactiveIcons) {
            if (auto* r = rect.get()) {
                RepositionIcon(*r);
            }
        }
    }
};

} // namespace game
