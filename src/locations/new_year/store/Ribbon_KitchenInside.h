#pragma once

#include "platform/scene/Handle.h"

namespace plat {
class SpriteRenderer;
}

namespace game {

// One ribbon the scissors cut: the uncut ribbon, its cut end and the piece on the floor.
struct Ribbon_KitchenInside {
    plat::Handle<plat::SpriteRenderer> LongRibbon;
    plat::Handle<plat::SpriteRenderer> ShortRibbon;
    plat::Handle<plat::SpriteRenderer> FloorRibbon;
};

} // namespace game
