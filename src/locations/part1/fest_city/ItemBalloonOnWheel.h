#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// A balloon tied to the Ferris wheel: picked up, it hangs straight whatever the wheel's angle.
class ItemBalloonOnWheel : public ItemDefDrag_2 {
public:
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
};

} // namespace game
