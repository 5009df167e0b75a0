#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

// A pot on the windowsill: watered, the flower grows and can be picked.
class ItemFlowerSchool : public ItemDefClick, public IItemActivateable {
public:
    static constexpr const char* IDLE_START = "passive";
    static constexpr const char* GROW_NO_FLOWER = "passive_2";
    static constexpr const char* GROW_FLOWER = "active";

    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;

private:
    ClipReactions clips_;
};

} // namespace game
