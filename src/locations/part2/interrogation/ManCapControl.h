#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The curtain over the corridor window: pulled down, it rolls up and the cap can be taken.
class ManCapControl : public ItemInter {
public:
    static constexpr float OPEN_DUR = 1.0f;
    static constexpr float OPEN_OVERSHOOT = 1.6f;

    plat::Handle<ItemDefClick> cap;
    plat::Handle<plat::GameObject> curtain;
    float curtainTopPos = 0.0f;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
};

} // namespace game
