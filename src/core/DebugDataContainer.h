#pragma once

#include "data/LocName.h"
#include "data/MapType.h"

namespace game {

// Process-wide debug switches of the hidden debug panel.
struct DebugDataContainer {
    static inline bool IsDebugEnabled = false;
    static inline bool ShowPlacingArea = false;
    static inline bool ShowCollider = false;
    static inline MapType currentMapType = MapType::MapDefault;
    static inline LocName currentLocation = LocName::PoliceRoom;
};

} // namespace game
