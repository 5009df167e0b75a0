#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// Developer swipe test: logs the direction of each swipe.
class TEST_Swipe : public ItemInter {
public:
    void swiped(SwipeDirection dir) override;
};

} // namespace game
