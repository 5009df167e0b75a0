#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

class BackyardSounds;
class ItemBone;

// The dog with its bone: angry at clicks; two swipes make it happy and free the bone.
class ItemDogAndBone : public ItemInter {
public:
    static constexpr const char* ANGRY_DOG = "touch angry";
    static constexpr const char* IDLE_NO_BONE = "idle no bone";
    static constexpr const char* HAPPY = "happy";
    static constexpr const char* IDLE_EATING = "idle bone eating";

    plat::Handle<ItemBone> bone;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    int swipeCounts = 0;

    void Initialize(Location* loc) override;
    void clicked() override;
    void swiped(SwipeDirection dir) override;

private:
    void becomeHappy();

    BackyardSounds* sounds_ = nullptr;
    ClipReactions clips_;
};

} // namespace game
