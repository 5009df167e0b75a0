/*
 * Turns two dropdowns into the map and location held by DebugDataContainer. At start the map names
 * are filled in, both listeners are attached, and the stored map position is pushed through
 * OnMapClicked. From there control runs one way: the map choice rebuilds the location list, which
 * restores that map's stored location and passes it to OnLocationClicked. Both handlers replace an
 * out-of-range position with 0 before saving it.
 */
#include "devtools/LocationsListsDebug.h"

#include "core/run/DebugDataContainer.h"
#include "platform/log/Log.h"

#include <string>

namespace game {

LocationsListsDebug::LocationsListsDebug() {
    // Each pair is an inclusive run: InitLocationsList walks every integer value between the two,
    // so the LocName enumerators of one map must stay next to each other and in order.
    locationsForMap = {
        {MapType::MapDefault, {LocName::PoliceRoom, LocName::Bunker}},
        {MapType::MapCodeItem, {LocName::CI_Backyard, LocName::CI_Garage}},
        {MapType::MapPart_3, {LocName::ForestEdge, LocName::Reunion}},
        {MapType::MapPartPrequel, {LocName::Preq_Library, LocName::Preq_Bunker}},
        {MapType::MapXmas, {LocName::NY_Kitchen, LocName::NY_Livingroom}},
    };
}

const std::vector<MapType>& LocationsListsDebug::mapsInListOrder() {
    // Positions in this list are what gets saved, so reordering it or inserting entries changes
    // which map an already stored position selects.
    static const std::vector<MapType> order{
        MapType::MapDefault, MapType::MapCodeItem,    MapType::MapPart_3, MapType::MapPartPrequel,
        MapType::MapXmas,    MapType::NextPartComing, MapType::ComingSoon};
    return order;
}

void LocationsListsDebug::onStarted() {
    currentRange = locationsForMap.at(MapType::MapDefault);
    plat::Handle<LocationsListsDebug> self(this);
    if (plat::Dropdown* maps = mapsDropdown.get()) {
        std::vector<std::string> names;
        for (MapType m : mapsInListOrder()) {
            names.emplace_back(toString(m));
        }
        maps->setOptions(std::move(names));
        maps->onValueChanged.add([self](int i) {
            if (self) {
                self->OnMapClicked(i);
            }
        });
    }
    if (plat::Dropdown* locs = locationsDropdown.get()) {
        locs->onValueChanged.add([self](int i) {
            if (self) {
                self->OnLocationClicked(i);
            }
        });
    }
    int prev = DebugDataContainer::GetPrevMap();
    if (prev < 0 || prev >= static_cast<int>(mapsInListOrder().size())) {
        prev = 0;
    }
    if (plat::Dropdown* maps = mapsDropdown.get()) {
        maps->setValueWithoutNotify(prev);
    }
    // Raised by hand, so the lists are filled even when the value did not change.
    OnMapClicked(prev);
}

void LocationsListsDebug::OnMapClicked(int i) {
    const auto& order = mapsInListOrder();
    if (i < 0 || i >= static_cast<int>(order.size())) {
        i = 0;
    }
    // The current map must be set before InitLocationsList runs, because OnLocationClicked saves
    // the position under currentMapType.
    DebugDataContainer::currentMapType = order[static_cast<std::size_t>(i)];
    DebugDataContainer::SavePrevMapSelected(i);
    InitLocationsList(DebugDataContainer::currentMapType);
}

void LocationsListsDebug::InitLocationsList(MapType mapType) {
    plat::Log::line("in debug mapType: " + std::string(toString(mapType)));
    auto it = locationsForMap.find(mapType);
    if (it == locationsForMap.end()) {
        // A map without locations: nothing to choose; the location stays as it was.
        currentRange.reset();
        if (plat::Dropdown* locs = locationsDropdown.get()) {
            locs->setOptions({});
        }
        return;
    }
    currentRange = it->second;
    const int first = static_cast<int>(it->second.first);
    const int last = static_cast<int>(it->second.second);
    std::vector<std::string> names;
    for (int v = first; v <= last; ++v) {
        names.emplace_back(toString(static_cast<LocName>(v)));
    }
    int prev = DebugDataContainer::GetPrevLocationSelected(mapType);
    // Positions count from the start of the range: values 10 to 12 would give three names and
    // accept 0, 1 and 2, while a stored 3 becomes 0.
    if (prev < 0 || prev > last - first) {
        prev = 0;
    }
    if (plat::Dropdown* locs = locationsDropdown.get()) {
        locs->setOptions(std::move(names));
        locs->setValueWithoutNotify(prev);
    }
    OnLocationClicked(prev);
}

void LocationsListsDebug::OnLocationClicked(int i) {
    // No range is held after a map without locations was chosen, so there is no location to save
    // or select.
    if (!currentRange) {
        return;
    }
    const int first = static_cast<int>(currentRange->first);
    const int count = static_cast<int>(currentRange->second) - first + 1;
    if (i < 0 || i >= count) {
        i = 0;
    }
    DebugDataContainer::SavePrevLocationSelected(DebugDataContainer::currentMapType, i);
    DebugDataContainer::currentLocation = static_cast<LocName>(first + i);
}

} // namespace game
