#pragma once

#include "core/Location.h"
#include "locations/part1/bedroom/BedRoomSounds.h"

namespace game {

// A room with a television and its joystick, standing in for the bedroom that hosts the game.
class LocTvJumpTest : public Location {
public:
    BedRoomSounds sounds;

    LocName locName() const override { return LocName::BedRoom; }
    LocationSounds* GetSounds() const override { return const_cast<BedRoomSounds*>(&sounds); }
};

} // namespace game
