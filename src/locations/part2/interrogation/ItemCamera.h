#pragma once

#include "interaction/swipe/ItemDefSwipe.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
}

namespace game {

// The camera on its tripod: swiped off, it breaks.
class ItemCamera : public ItemDefSwipe {
public:
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::GameObject> cameraBroken;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
