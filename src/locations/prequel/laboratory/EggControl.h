#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SkeletonAnimation;
} // namespace plat

namespace game {

class ItemInter;

// The bird sitting on its egg: a tap makes it fake a jump, a swipe makes it jump, and the egg
// can be taken only while the bird is in the air.
class EggControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* FAKE = "fake";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* GET_OFF = "gett off";

    plat::Handle<ItemInter> egg;
    plat::Handle<plat::SkeletonAnimation> birdAnim;
    plat::Handle<ItemInter> bird;
    plat::AudioClipRef birdClickSound;
    plat::AudioClipRef birdWingsSound;

    void onStarted() override;
    void onBirdClicked();
    void onBirdSwiped(SwipeDirection dir);

private:
    plat::Handle<plat::AudioSource> audio_;
};

} // namespace game
