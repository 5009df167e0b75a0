#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemClickPlayAnim;

// The fox by the stall: sitting until it is given a hot dog, then happy (and playful on clicks).
class CI_FoxControlFest : public plat::Component {
public:
    plat::Handle<plat::SkeletonAnimation> foxSitting;
    plat::Handle<ItemClickPlayAnim> foxHappy;

    void onStarted() override;
    // Bound in the scene to the hot dog's placing.
    void hotDogGiven();
};

} // namespace game
