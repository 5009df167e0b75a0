#pragma once

#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class MahjongFruit;

// One group of the matching puzzle: fruits that match each other.
struct MahjongFruitPairs {
    std::vector<plat::Handle<MahjongFruit>> Pairs;
};

} // namespace game
