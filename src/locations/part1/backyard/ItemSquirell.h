#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"

namespace game {

class BackyardSounds;

// The squirrel woken by the branch: laughs every 5 s until it is collected.
class ItemSquirell : public ItemDefClick {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr float kFirstLaughDelay = 0.7f;
    static constexpr float kLaughInterval = 5.0f;

    plat::Handle<plat::SkeletonAnimation> skAnim; // the moving squirrel

    void Initialize(Location* loc) override;
    void enableInteraction(bool isEnabled) override;
    void actionFinished() override;

private:
    void laugh();
    plat::Routine laughing();

    BackyardSounds* sounds_ = nullptr;
};

} // namespace game
