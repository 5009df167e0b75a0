#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemBorder;

// The boards in front of the shelf: a swipe up or left pushes the current board aside (or, when
// it is aside already, puts it back and pushes the next one aside); down or right puts it back.
class BordersControl : public ItemInter {
public:
    std::vector<plat::Handle<ItemBorder>> borders;

    int current() const { return ind_; }

    void swiped(SwipeDirection dir) override;
    void swipedLeft();
    void swipedRight();

private:
    ItemBorder* board() const;

    int ind_ = 0;
};

} // namespace game
