#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {
class ItemClickPlayAnim;
class ItemDefDrag_2;
class ItemDraggedFromAnim;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The dog, the shovel and the mouse: the shovel digs up a bone, the dog busy with the bone lets
// the mouse out, and the mouse runs into its hole once the branch over it is swept aside.
class MouseControl : public plat::Component {
public:
    static constexpr const char* SHOVEL_DIG = "appearance";
    static constexpr const char* SHOVEL_IDLE_BONE = "with bone";
    static constexpr const char* SHOVEL_IDLE_NO_BONE = "without bone";
    static constexpr const char* DOG_BONE_IDLE = "idle bone eating3";
    static constexpr const char* DOG_BONE_ANGRY = "touch angry3";
    static constexpr const char* BRANCH_SWING = "animation";

    plat::Handle<ItemDraggedFromAnim> bone;
    plat::Handle<plat::SkeletonAnimation> branch;
    plat::Handle<ItemClickPlayAnim> dog;
    plat::Handle<plat::SkeletonAnimation> shovel;
    plat::Handle<ItemDefDrag_2> mouse;
    plat::AudioClipRef shovelSound;
    bool isBranchSwiped = false;

    void onStarted() override;
    // Bound to the branch's swipe, the shovel's and the bone's finished events.
    void OnBranchSwiped();
    void OnShovelPlaced();
    void OnBonePlaced();

private:
    ClipReactions clips_;
};

} // namespace game::Part_3::_13_Reunion
