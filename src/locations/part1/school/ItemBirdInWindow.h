#pragma once

#include "interaction/swipe/ItemDefSwipe.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"

namespace game {

// A bird on its nest in the window: protests at clicks and wrong swipes, flies off at its own.
class ItemBirdInWindow : public ItemDefSwipe {
public:
    static constexpr const char* WRONG = "false";
    static constexpr const char* IDLE = "idlle";
    static constexpr const char* FLY = "fly";

    plat::Handle<ItemInter> nest;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void clicked() override;
    void actionFinished() override;

private:
    void play(const char* name, bool loop);
    ClipReactions clips_;
};

} // namespace game
