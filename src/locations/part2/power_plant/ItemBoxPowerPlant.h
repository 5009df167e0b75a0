#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"

namespace game {

// The opened tool box, rummaged by swipes: up and down count as well as its own directions.
class ItemBoxPowerPlant : public ItemDefSwipe_2 {
public:
    void swiped(SwipeDirection dir) override;
};

} // namespace game
