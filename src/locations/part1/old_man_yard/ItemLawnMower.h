#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Action.h"

namespace game {

// The mower's touch target: hands its swipes to LawnMowerControl.
class ItemLawnMower : public ItemInter {
public:
    plat::Action<SwipeDirection> swipedCallback;

    void swiped(SwipeDirection dir) override { swipedCallback.invoke(dir); }
};

} // namespace game
