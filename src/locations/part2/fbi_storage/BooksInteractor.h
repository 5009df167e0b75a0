#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"

namespace game {

// The drawer of documents: takes the player's swipes for the drawer's controller.
class BooksInteractor : public ItemInter {
public:
    plat::Action<SwipeDirection> OnSwiped;

    void swiped(SwipeDirection dir) override {
        ItemInter::swiped(dir);
        OnSwiped.invoke(dir);
    }
};

} // namespace game
