#pragma once

#include "interaction/finds/ItemWhoHidesFindable.h"

namespace game {

// The picture over the hidden money: pushed aside in either of two directions.
class ItemPictureOverMoney : public ItemWhoHidesFindable {
public:
    SwipeDirection additionalDirection = SwipeDirection::up;

    void swiped(SwipeDirection dir) override {
        if (dir == swipeDirection || dir == additionalDirection) {
            ItemWhoHidesFindable::swiped(swipeDirection);
        }
    }
};

} // namespace game
