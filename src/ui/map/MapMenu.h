#pragma once

#include "data/MapType.h"
#include "platform/scene/Component.h"

namespace game {

// The map screen. Stand-in until the maps step: it remembers which map it shows.
class MapMenu : public plat::Component {
public:
    void ShowMap(MapType mapType, bool isFromPacksMenu) {
        shown = true;
        lastMap = mapType;
        lastFromPacksMenu = isFromPacksMenu;
        ++showCount;
    }
    void hide() { shown = false; }

    bool shown = false;
    MapType lastMap = MapType::MapDefault;
    bool lastFromPacksMenu = false;
    int showCount = 0;
};

} // namespace game
