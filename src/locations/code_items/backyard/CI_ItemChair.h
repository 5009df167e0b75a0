#pragma once

#include "data/Sound.h"
#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Handle.h"

namespace game {

// The chair of the code-item yard: wobbles at every double click.
class CI_ItemChair : public ItemInter {
public:
    static constexpr const char* WOBBLE = "state_1";

    plat::Handle<plat::SkeletonAnimation> skAnim;
    SoundLocation chairSound;

    void doubleClicked() override;
};

} // namespace game
