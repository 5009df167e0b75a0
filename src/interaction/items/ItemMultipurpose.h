#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// Only raises scene events for clicks and swipes; it never finishes itself.
class ItemMultipurpose : public ItemInter {
public:
    plat::SceneEvent<> OnClicked;
    plat::SceneEvent<SwipeDirection> OnSwiped;

    void clicked() override { OnClicked.invoke(); }
    void swiped(SwipeDirection dir) override { OnSwiped.invoke(dir); }
};

} // namespace game
