#pragma once

#include "data/LocName.h"
#include "data/MapType.h"

namespace game {

// Process-wide debug switches of the hidden debug panel; the two list choices are stored.
struct DebugDataContainer {
    static constexpr const char* PREV_MAP_KEY = "prev_map_selected";
    static constexpr const char* PREV_LOC_KEY = "prev_loc_selected";

    static inline bool IsDebugEnabled = false;
    static inline bool ShowPlacingArea = false;
    static inline bool ShowCollider = false;
    static inline MapType currentMapType = MapType::MapDefault;
    static inline LocName currentLocation = LocName::PoliceRoom;

    static int GetPrevMap();
    static void SavePrevMapSelected(int index);
    static int GetPrevLocationSelected(MapType map);
    static void SavePrevLocationSelected(MapType map, int index);
};

} // namespace game
