#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefSwipe_2;

// One symbol tile of the dungeon's board: its swipe item (its object is the tile that moves), the
// light it shows in its own bottom slot, its index and where it stands.
struct DungeonMiniGameSymbol {
    plat::Handle<ItemDefSwipe_2> SymbolSwipe;
    plat::Handle<plat::SpriteRenderer> _symbolLight;
    int Index = 0;
    int X_Cordinate = 0;
    int Y_Cordinate = 0;
};

} // namespace game
