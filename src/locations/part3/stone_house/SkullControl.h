#pragma once

#include "locations/part3/stone_house/LeavesSwipableItem_StoneHouse.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

class ItemDefClick;
class ItemDefSwipe_2;

// The pile of leaves: each swipe blows one leaf off; under the last lies the skull.
class SkullControl : public plat::Component {
public:
    static constexpr float LEAF_MOVE = 0.3f;

    std::vector<LeavesSwipableItem_StoneHouse> _leaves;
    plat::Handle<ItemDefClick> _skull;
    plat::Handle<ItemDefSwipe_2> _swipeCatcher;

    int swipeIndex() const { return _swipeIndex; }

    void onStarted() override;
    void RegisterLeafSwipe();

private:
    int _swipeIndex = 0;
};

} // namespace game
