#pragma once

#include "data/MapType.h"

namespace game {

// The story maps as the hub opens and hides them around a location's run.
class IMapMenu {
public:
    virtual ~IMapMenu() = default;
    virtual void ShowMap(MapType type, bool isFromPackMenu) = 0;
    virtual void hide() = 0;
};

} // namespace game
