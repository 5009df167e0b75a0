#pragma once

#include "core/run/LocationSounds.h"
#include "interaction/puzzles/tvjump/TvJumpSounds.h"

namespace game {

// The bedroom's own sounds; the TV jump game reads its three when the bedroom hosts it.
class BedRoomSounds : public LocationSounds, public TvJumpSounds {};

} // namespace game
