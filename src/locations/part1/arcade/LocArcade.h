#pragma once

#include "core/run/Location.h"
#include "locations/part1/arcade/ArcadeSounds.h"

namespace game {

// The arcade hall with its two timing games.
class LocArcade : public Location {
public:
    ArcadeSounds sounds;

    LocName locName() const override { return LocName::Arcade; }
    LocationSounds* GetSounds() const override { return const_cast<ArcadeSounds*>(&sounds); }
};

// The location's sound set, nothing when the location is no arcade.
ArcadeSounds* arcadeSoundsOf(const Location* loc);

} // namespace game
