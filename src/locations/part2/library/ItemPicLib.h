#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"

namespace game {

// A picture on the wall, swiped aside on its nail.
class ItemPicLib : public ItemDefSwipe_2 {
public:
    static constexpr float TURN_DUR = 1.0f;

    float targetRot = 0.0f;

    void actionFinished() override;
};

} // namespace game
