#pragma once

#include "data/LocName.h"
#include "data/MapType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Dropdown.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace game {

// The debug lists of the map screen: a map and one of its locations, which every map icon then
// opens while debugging is on. Both choices are stored; a stored position out of range falls
// back to the first entry.
class LocationsListsDebug : public plat::Component {
public:
    using Range = std::pair<LocName, LocName>; // first and last, both included

    plat::Handle<plat::Dropdown> locationsDropdown;
    plat::Handle<plat::Dropdown> mapsDropdown;
    std::map<MapType, Range> locationsForMap;
    std::optional<Range> currentRange;

    LocationsListsDebug();
    // The maps in the list's order (declaration order); position i is mapsInListOrder()[i].
    static const std::vector<MapType>& mapsInListOrder();

    void onStarted() override;
    void OnMapClicked(int i);
    void InitLocationsList(MapType mapType);
    void OnLocationClicked(int i);
};

} // namespace game
