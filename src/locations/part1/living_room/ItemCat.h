#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"

namespace game {

class LivingRoomSounds;

// Sleeps on the cassette and protests when touched; walks off when the goal starts.
class ItemCat : public ItemInter {
public:
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::AudioSource> audioSource;
    bool isBusy = false;
    std::string SLEEP = "sleep";
    std::string WALK = "walk";
    std::string WRONG = "false";

    void Initialize(Location* loc) override;
    void clicked() override;
    void moveAway();

private:
    plat::Routine walkOff();

    LivingRoomSounds* sounds_ = nullptr;
    ClipReactions clips_;
    bool isStartWatched_ = false;
};

} // namespace game
