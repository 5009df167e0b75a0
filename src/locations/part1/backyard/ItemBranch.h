#pragma once

#include "interaction/swipe/ItemDefSwipe.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

class ItemSquirell;

// The branch: shakes at a click; a swipe in its direction wakes the squirrel.
class ItemBranch : public ItemDefSwipe {
public:
    static constexpr const char* BRANCH_ANIM = "animation";

    plat::Handle<ItemSquirell> squirrel;
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void clicked() override;
    void actionFinished() override;
};

} // namespace game
