/*
 * Declares an item that answers clicks with a gesture clip and, through IItemActivateable, swaps
 * to a headless clip and shows a separate skull.
 */
#pragma once

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"

namespace game {

class SchoolSounds;

// The classroom skeleton: dances when clicked; dressed up, it drops its skull.
class ItemSkeletonSchool : public ItemInter, public IItemActivateable {
public:
    static constexpr const char* IDLE_HEAD = "idle";
    static constexpr const char* IDLE_NO_HEAD = "idle2";

    plat::Handle<ItemDefClick> skull;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    // Played by clicked and matched by the reaction, so it must name a clip the skeleton was built
    // with.
    std::string gestureAnimName = "dance_0";
    SchoolSounds* sounds = nullptr;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void clicked() override;
    void activateItemFunctionality() override;

private:
    ClipReactions clips_;
};

} // namespace game
