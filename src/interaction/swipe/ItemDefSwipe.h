#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "interaction/items/ItemInter.h"

namespace game {

// Finished by a swipe in its one direction.
class ItemDefSwipe : public ItemInter {
public:
    SwipeDirection swipeDirection = SwipeDirection::up;

    void swiped(SwipeDirection dir) override;
    void playActionFinishedSound() override;
};

} // namespace game
