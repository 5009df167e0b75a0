#pragma once

#include "interaction/items/ItemDefDoubleClicked.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

namespace game {

// A skunk in the grass: a double click makes it turn its tail once, then it is left alone.
class CI_Skunk : public ItemDefDoubleClicked {
public:
    plat::Handle<plat::SkeletonAnimation> anim;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
