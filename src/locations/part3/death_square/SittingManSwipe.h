#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"

namespace game {

// The man's swipe: he answers it himself, so the swipe plays no sound of its own.
class SittingManSwipe : public ItemDefSwipe_2 {
public:
    void playActionFinishedSound() override {}
};

} // namespace game
