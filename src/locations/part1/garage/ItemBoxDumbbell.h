#pragma once

#include "interaction/swipe/ItemDefSwipe.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemGlove;

// The box of junk: three swipes pull out a dumbbell, a bottle and a rear light; a fourth swipe,
// down or left, lets the glove slide out.
class ItemBoxDumbbell : public ItemDefSwipe {
public:
    static constexpr const char* IDLE_START = "idle 1";
    static constexpr const char* PULL1 = "1";
    static constexpr const char* PULL2 = "2";
    static constexpr const char* PULL3 = "3";
    static constexpr const char* IDLE_END = "idle 2";

    plat::Handle<ItemGlove> glove;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef dumbbellSound;
    plat::AudioClipRef bottleSound;
    plat::AudioClipRef rearSound;
    int swipeCount = 0;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;

private:
    void animEnded(const plat::TrackEntry& entry);
    void play(const char* clip);

    ClipReactions clips_;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
