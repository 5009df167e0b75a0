#pragma once

#include "locations/part1/bedroom/LocBedRoom.h"

namespace game {

// A room with a television and its joystick, standing in for the bedroom that hosts the game.
class LocTvJumpTest : public LocBedRoom {};

} // namespace game
