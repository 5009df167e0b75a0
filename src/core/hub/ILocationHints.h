#pragma once

namespace game {

class Location;

// The hints as the hub points them at the location whose run is ready.
class ILocationHints {
public:
    virtual ~ILocationHints() = default;
    virtual void SetLocation(Location* location) = 0;
};

} // namespace game
