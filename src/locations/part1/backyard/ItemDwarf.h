#pragma once

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe.h"

namespace game {

// The garden dwarf: a swipe in its direction lifts the flower.
class ItemDwarf : public ItemDefSwipe {
public:
    static constexpr float kFlowerRise = 0.5f;

    plat::Handle<ItemDefClick> flower;
    float flowerClickPos = 0.0f;

    void actionFinished() override;
};

} // namespace game
