#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/code_items/forest/IdleAfterClick.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

namespace game {

// A frog by the path: a click makes it jump about, then it sits idle again.
class CI_Frog : public ItemInter {
public:
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override;

private:
    IdleAfterClick idle_;
};

} // namespace game
