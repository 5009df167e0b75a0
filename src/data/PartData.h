#pragma once

#include "data/LocName.h"
#include "data/MapType.h"
#include "platform/locale/LocalizedString.h"

#include <string>

namespace game {

// One story part: which location makes it available, which ends it, and what its part-completed
// dialog shows.
struct PartData {
    MapType mapType = MapType::MapDefault;
    plat::LocalizedString partOverText;
    plat::LocalizedString partReadyText;
    std::string locationIcon; // sprite name
    LocName partFinalLoc = LocName::ComingSoon;
    LocName partReadyLoc = LocName::ComingSoon;
    LocName nextLocationToCheck = LocName::ComingSoon;
};

// One entry of the part chooser's carousel.
struct PackagesDataStorage {
    std::string iconOpened;
    std::string iconClosed;
    MapType mapType = MapType::MapDefault;
    plat::LocalizedString packName;
    plat::LocalizedString packDescription;
};

} // namespace game
