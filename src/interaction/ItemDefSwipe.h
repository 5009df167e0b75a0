#pragma once

#include "interaction/ItemInter.h"
#include "interaction/SwipeDirection.h"

namespace game {

// Finished by a swipe in its one direction.
class ItemDefSwipe : public ItemInter {
public:
    SwipeDirection swipeDirection = SwipeDirection::up;

    void swiped(SwipeDirection dir) override;
    void playActionFinishedSound() override;
};

} // namespace game
