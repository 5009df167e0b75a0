#pragma once

namespace game {

// Base of the per-location sound sets.
class LocationSounds {
public:
    virtual ~LocationSounds() = default;
};

} // namespace game
