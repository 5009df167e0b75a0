#pragma once

#include "platform/render/Sprite.h"

namespace game {

// A kind of lizard that peeks out of the wall: its look, and whether it is the one to find.
struct ClockTowerLizardTypes {
    plat::Sprite LizardSprite;
    bool CanCollect = false;
};

} // namespace game
