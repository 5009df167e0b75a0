#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace plat {
class SkeletonAnimation;
}

namespace game {

// A pot that can be set on the burner, where it simmers, and taken off again.
class ItemPot : public ItemDefDrag_2 {
public:
    plat::Handle<plat::SkeletonAnimation> potAnim;
    plat::Action<> OnPotIsFree;

    bool isInTargetPos() const { return isInTargetPos_; }

    void Initialize(Location* loc) override;
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void actionFinished() override;

private:
    bool isInTargetPos_ = false;
};

} // namespace game
