/*
 * Declares a component that counts items placed on a wreath and, independently, runs a hammer
 * routine that moves the ice away and enables the door. The scene calls the two placement methods,
 * and the handles and ice lists must be filled in before them.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;
class ItemInter;

// A bare wreath decorated with three things, and a door held shut by ice that a hammer breaks.
class WreathControl : public plat::Component {
public:
    static constexpr int TOTAL_ITEMS_COUNT = 3;
    // An odd count makes the last leg end at the wall: legs 0, 2 and 4 go there, 1 and 3 go back.
    static constexpr int SWINGS = 5;

    plat::Handle<ItemDefClick> wreathCollect;
    plat::Handle<ItemInter> doorClosed;
    plat::Handle<plat::GameObject> wreathForItems;
    plat::Handle<plat::GameObject> hammerToHit;
    plat::Handle<plat::GameObject> hammerStartPos;
    plat::Handle<plat::GameObject> iceTop;
    plat::Handle<plat::GameObject> iceTopTarget;
    // Paired by index with icePartsTargets; entries beyond the shorter list are not moved.
    std::vector<plat::Handle<plat::GameObject>> iceParts;
    std::vector<plat::Handle<plat::GameObject>> icePartsTargets;
    plat::AudioClipRef iceCrackSound;

    void onStarted() override;

    // Bound in the scene.
    void OnItemPlacedOnWreath();
    void OnHammerPlaced();

    int itemsPlaced() const { return itemsPlacedCounter_; }
    int hits() const { return hitCounter_; }

private:
    plat::Routine hammering();

    int itemsPlacedCounter_ = 0;
    // Counts back swings too, so a full run ends at 5 although the ice is struck 3 times.
    int hitCounter_ = 0;
    bool hammering_ = false;
};

} // namespace game
