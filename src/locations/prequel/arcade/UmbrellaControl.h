#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemInter;

// The man by the broken pipe: the wrench bursts it open, he hides under his umbrella, and once the
// umbrella is taken the pipe is shut and he walks off.
class UmbrellaControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* IDLE_UMBRELLA = "idle_umbrella";
    static constexpr const char* OPEN_UMBRELLA = "with_umbrella";
    static constexpr const char* WALK = "walk";
    static constexpr const char* WATER_OPENED_IDLE = "animation";
    static constexpr const char* WATER_OPENING = "animation2";

    plat::Handle<plat::SkeletonAnimation> umbrellaAnim;
    plat::Handle<plat::SkeletonAnimation> waterAnim;
    plat::Handle<plat::GameObject> waterIdleState;
    plat::Handle<ItemInter> umbrella;
    glm::vec2 manRightTargetPos{0.0f};
    plat::AudioClipRef umbrellaSound;

    void onStarted() override;
    void wrenchPlaced();
    void umbrellaCollected();

private:
    void showWater(bool jet);

    plat::Handle<plat::AudioSource> audio_;
    ClipReactions manClips_;
    ClipReactions waterClips_;
};

} // namespace game
