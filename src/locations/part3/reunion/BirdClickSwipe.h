#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <string>

namespace game::Part_3::_13_Reunion {

// A bird on its own skeleton: a click only ruffles it, an accepted swipe sends it off.
class BirdClickSwipe : public ItemDefSwipe_2 {
public:
    plat::AudioClipRef clickSound;
    std::string wrongActionAnim = "wrong";
    std::string correctActionAnim = "fly";
    std::string idleAnimName = "idle";
    plat::Action<SwipeDirection> OnBirdSwiped;
    plat::Handle<plat::SkeletonAnimation> skAnim;

    void Initialize(Location* loc) override;
    void clicked() override;
    void swiped(SwipeDirection dir) override;

private:
    ClipReactions clips_;
};

} // namespace game::Part_3::_13_Reunion
