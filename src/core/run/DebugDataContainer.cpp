/*
 * Reads and writes the debug panel's last map and location choices through PlayerPrefs, with index
 * 0 when nothing is stored.
 */
#include "core/run/DebugDataContainer.h"

#include "core/progress/PlayerPrefs.h"

#include <string>

namespace game {

namespace {
std::string locationKey(MapType map) {
    // The map's name is part of the key, so each map type with its own name remembers its own
    // location choice.
    return std::string(DebugDataContainer::PREV_LOC_KEY) + std::string(toString(map));
}
} // namespace

int DebugDataContainer::GetPrevMap() {
    return PlayerPrefs::GetInt(PREV_MAP_KEY, 0);
}

void DebugDataContainer::SavePrevMapSelected(int index) {
    PlayerPrefs::SetInt(PREV_MAP_KEY, index);
}

int DebugDataContainer::GetPrevLocationSelected(MapType map) {
    return PlayerPrefs::GetInt(locationKey(map), 0);
}

void DebugDataContainer::SavePrevLocationSelected(MapType map, int index) {
    PlayerPrefs::SetInt(locationKey(map), index);
}

} // namespace game
