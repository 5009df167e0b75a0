/*
 * Keeps one current board by index and turns swipes into its slides, moving on to the next board
 * only when the current one is already aside.
 */
#include "locations/part2/laboratory/BordersControl.h"

#include "locations/part2/laboratory/ItemBorder.h"

namespace game {

void BordersControl::swiped(SwipeDirection dir) {
    ItemInter::swiped(dir);
    if (dir == SwipeDirection::up || dir == SwipeDirection::left) {
        swipedLeft();
    } else {
        swipedRight();
    }
}

ItemBorder* BordersControl::board() const {
    return borders.empty() ? nullptr : borders[static_cast<std::size_t>(ind_)].get();
}

void BordersControl::swipedLeft() {
    if (borders.empty()) {
        return;
    }
    if (ItemBorder* b = board(); b && b->isOnLeft()) {
        b->moveToOrigin();
        // The index wraps: with 3 boards, 2 is followed by 0. A lone board is its own successor
        // and goes aside again.
        ind_ = (ind_ + 1) % static_cast<int>(borders.size());
    }
    if (ItemBorder* b = board()) {
        b->moveToLeft();
    }
}

void BordersControl::swipedRight() {
    if (ItemBorder* b = board()) {
        b->moveToOrigin();
    }
}

} // namespace game
