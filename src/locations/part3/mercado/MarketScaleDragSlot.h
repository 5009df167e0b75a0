#pragma once

#include "interaction/drag/DragSlot.h"

namespace game {

// A place for one fruit on one of the scale's two pans.
class MarketScaleDragSlot : public DragSlot {
public:
    bool _isRightSlot = false;

    bool IsRightSlot() const { return _isRightSlot; }
};

} // namespace game
