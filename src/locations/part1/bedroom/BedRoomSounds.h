#pragma once

#include "core/LocationSounds.h"
#include "data/Sound.h"

namespace game {

// The bedroom's own sounds; the TV jump game reads its three when the bedroom hosts it.
class BedRoomSounds : public LocationSounds {
public:
    SoundLocation miniGameStart;
    SoundLocation miniGameWin;
    SoundLocation miniGameLose;
};

} // namespace game
