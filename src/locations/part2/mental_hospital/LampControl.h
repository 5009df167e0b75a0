#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The ceiling lamp's chain: once its cord is free, three swipes to the left pull the lamp down a
// third of the way each, and at the bottom it can be found.
class LampControl : public ItemInter {
public:
    static constexpr int SWIPE_COUNT = 3;

    plat::Handle<ItemDefClick> lampFind;
    float finalLampY = 0.0f; // the lamp's local y after the last swipe

    int swipeCounter() const { return swipeCounter_; }

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    // Bound in the scene: the newspaper flying in shakes the cobweb that held the cord.
    void cordFreed();

private:
    float originLampY_ = 0.0f;
    int swipeCounter_ = 0;
};

} // namespace game
