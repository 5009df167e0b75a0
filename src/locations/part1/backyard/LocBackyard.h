#pragma once

#include "core/run/Location.h"
#include "locations/part1/backyard/BackyardSounds.h"

namespace game {

// The yard behind the missing boy's house.
class LocBackyard : public Location {
public:
    BackyardSounds sounds;

    LocName locName() const override { return LocName::Backyard; }
    LocationSounds* GetSounds() const override { return const_cast<BackyardSounds*>(&sounds); }
};

// The location's sound set, nothing when the item has no backyard.
BackyardSounds* backyardSoundsOf(const Location* loc);

} // namespace game
