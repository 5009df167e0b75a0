#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace game {

class GarageGates;
class NarrativeCloud;

// The goal: the switch lights green and shines until it is tapped; the door closes and opens on
// Billy, who talks with the sheriff, gives up and is arrested.
class ItemLastGarage : public ItemLastElementToFind {
public:
    plat::Handle<NarrativeCloud> narrative;
    plat::Handle<plat::SkeletonAnimation> oldManAnim;
    plat::Handle<GarageGates> gates;
    plat::Handle<plat::Collider2D> switchCollider;
    plat::Handle<plat::GameObject> lightRed;
    plat::Handle<plat::GameObject> lightGreen;
    plat::Handle<plat::GameObject> shine;
    bool isShine = false;

    void Initialize(Location* loc) override;
    void activate() override;
    void switcherClicked();

private:
    plat::Routine startBlinking();
};

} // namespace game
