#pragma once

namespace game {

class Location;

// An interactive item of a location's scene, bound to its location when the run sets it up.
class ILocationItem {
public:
    virtual ~ILocationItem() = default;
    // Binds the item to loc, then raises the item's initialised event.
    virtual void InitializeItem(Location* loc) = 0;
};

} // namespace game
