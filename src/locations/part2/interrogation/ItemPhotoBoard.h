#pragma once

#include "interaction/swipe/ItemDefSwipe.h"
#include "platform/tween/TweenRef.h"

namespace game {

// A paper pinned on the board: swiped down, it falls swinging to the floor and is gone.
class ItemPhotoBoard : public ItemDefSwipe {
public:
    static constexpr float FALL_HEIGHT = 4.5f;
    static constexpr float FALL_DUR = 2.7f;
    static constexpr float SWING_ANGLE = 15.0f;
    static constexpr float SWING_DUR = 0.5f;

    void swiped(SwipeDirection dir) override;

private:
    plat::TweenRef swing_;
};

} // namespace game
