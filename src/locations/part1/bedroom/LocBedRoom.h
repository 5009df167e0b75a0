#pragma once

#include "core/run/Location.h"
#include "locations/part1/bedroom/BedRoomSounds.h"

namespace game {

// The missing boy's room: the TV with its jump game, and the moonlight that opens his way out.
class LocBedRoom : public Location {
public:
    BedRoomSounds sounds;

    LocName locName() const override { return LocName::BedRoom; }
    LocationSounds* GetSounds() const override { return const_cast<BedRoomSounds*>(&sounds); }
};

} // namespace game
