#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"

namespace game {

// The bird on the egg: it takes a tap and a swipe, both handed to its controller.
class BirdInter : public ItemInter {
public:
    plat::Action<> OnClicked;
    plat::Action<SwipeDirection> OnSwiped;

    void clicked() override { OnClicked.invoke(); }
    void swiped(SwipeDirection dir) override { OnSwiped.invoke(dir); }
};

} // namespace game
