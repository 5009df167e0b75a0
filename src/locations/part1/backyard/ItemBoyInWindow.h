#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"

namespace game {

// The goal: after a short circuit the boy shows himself in a window; a touch ends the location.
class ItemBoyInWindow : public ItemLastElementToFind {
public:
    static constexpr const char* PASSIVE_ANIM = "passive";
    static constexpr const char* READY_FOR_INTERACTION_ANIM = "animation";
    static constexpr const char* AFTER_INTERACTION_ANIM = "find";
    static constexpr const char* IDLE_ANIM = "idle";
    static constexpr float kDelay = 0.5f;

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::AudioSource> audioSource;
    bool isTouchedTheWindow = false;

    void Initialize(Location* loc) override;
    void activate() override;
    using ItemLastElementToFind::touchDown;
    void touchDown() override;
    void actionFinished() override;

private:
    plat::Routine showBoy();
    void play(const char* name, bool loop);
};

} // namespace game
