#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class GameObject;
}

namespace game {

// The screwdriver: dropped on its place it undoes its screws one by one, and only then counts
// as placed.
class ItemScrewTurn : public ItemDefDrag_2 {
public:
    plat::Handle<plat::SkeletonAnimation> skAnim;
    std::vector<plat::Handle<plat::GameObject>> screws;
    plat::AudioClipRef screwing;

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void playItemDropSound() override {}
    plat::Routine turnScrews();

private:
    bool isTurning_ = false;
};

} // namespace game
