#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// The rock over the worm's hole: swiped aside to the left or the right.
class ItemRocksAboveWorm : public ItemInter {
public:
    float leftPosX = 0.0f;
    float rightPosX = 0.0f;

    void swiped(SwipeDirection dir) override;
};

} // namespace game
