#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class MahjongFruit;

// One row of the kitchen's shopping list: the fruits that count for it, its pictures in the
// order they light, and its checkmark.
struct MahjongFruitAndCheckmarkPairs {
    std::vector<plat::Handle<MahjongFruit>> Fruits;
    std::vector<plat::Handle<plat::SpriteRenderer>> FruitsOnList;
    plat::Handle<plat::SpriteRenderer> Checkmark;
};

} // namespace game
