#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"

namespace game {

class BackyardSounds;
class ItemNecklace;

// The garden chair: wobbles at a click, tips over at a double click and shows the necklace.
class ItemChair : public ItemInter {
public:
    static constexpr const char* STATE_1 = "state_1";
    static constexpr const char* STATE_2 = "state_2";
    static constexpr const char* STATE_3 = "state_3";

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<ItemNecklace> necklace;

    void Initialize(Location* loc) override;
    void clicked() override;
    void doubleClicked() override;
    // The last animation, once the necklace is taken.
    void playLast();

private:
    void playChairSound();

    BackyardSounds* sounds_ = nullptr;
};

} // namespace game
