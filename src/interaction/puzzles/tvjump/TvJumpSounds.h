#pragma once

#include "data/Sound.h"

namespace game {

// The TV jump game's three sounds, read from the sound set of the location that hosts the game.
class TvJumpSounds {
public:
    virtual ~TvJumpSounds() = default;
    SoundLocation miniGameStart;
    SoundLocation miniGameWin;
    SoundLocation miniGameLose;
};

} // namespace game
