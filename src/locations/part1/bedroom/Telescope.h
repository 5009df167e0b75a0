#pragma once

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

// The boy's telescope: a swipe right or left turns it and a star shows up; only its own
// direction finishes it.
class Telescope : public ItemDefSwipe {
public:
    static constexpr const char* TURN_ANIM = "animation";
    static constexpr float SHOW_STAR_DELAY = 0.1f;

    plat::Handle<ItemDefClick> starItemDef;
    plat::Handle<plat::SkeletonAnimation> skAnim; // its own, taken at initialisation

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;

private:
    ClipReactions clips_;
    bool isStarShown_ = false;
};

} // namespace game
