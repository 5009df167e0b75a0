#pragma once

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

// The classroom globe: swiped, it turns and shows a hand.
class ItemGlobe : public ItemDefSwipe {
public:
    static constexpr const char* PASSIVE = "passive";
    static constexpr const char* TURN = "animation";

    plat::Handle<ItemDefClick> hand;
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void actionFinished() override;

private:
    ClipReactions clips_;
};

} // namespace game
