#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

// The classroom skeleton of the code-item scene: hops when clicked.
class CI_Skeleton : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* HOP_HOP = "animation";

    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override;

private:
    ClipReactions clips_;
};

} // namespace game
