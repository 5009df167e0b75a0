#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDragToSlots;

// A fruit of the balance scale: its drag item and its weight (also the beam's tilt it gives, in
// degrees).
struct MarketScaleFruit {
    plat::Handle<ItemDragToSlots> FruitDrag;
    plat::Handle<plat::GameObject> FruitParent;
    float Weight = 0.0f;
};

} // namespace game
