#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string_view>

namespace plat {
class Animator;
}

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// Two bags on the rope: once the rope is free, a swipe drops one of them, and only one; at the end
// of its fall the pouch they held can be taken.
class DungeonBagsControl : public plat::Component {
public:
    static constexpr const char* GREEN_BAG_TRIGGER = "GreenBag";
    static constexpr const char* RED_BAG_TRIGGER = "RedBag";

    plat::Handle<ItemDefSwipe_2> _greenBag;
    plat::Handle<ItemDefSwipe_2> _redBag;
    plat::Handle<plat::Animator> _bagsAnimator;
    plat::Handle<ItemDefClick> FF_Bag;

    void onStarted() override;
    void EnableInteractionForBags();
    // Bound to the bags' animation event at the end of a fall.
    void OnBagAnimationComplete();

private:
    void BagSwiped(std::string_view trigger);
    void enableBags(bool enable);
};

} // namespace game
