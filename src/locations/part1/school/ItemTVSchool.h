#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"

namespace game {

// The classroom TV: switched on with the remote, a singer appears wearing a bow tie.
class ItemTVSchool : public ItemInter, public IItemActivateable {
public:
    static constexpr const char* TV_IDLE = "state_0";
    static constexpr const char* TV_TURN_ON = "state_1";
    static constexpr const char* TV_SINGING = "state_2";

    plat::Handle<ItemDefDrag> bowTie;
    plat::Handle<plat::SkeletonAnimation> tvSkAnim;
    plat::AudioClipRef tvSwitchON;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    // Bound in the scene: the bow tie is taken, the song stops.
    void tieBowRemoved();

private:
    plat::Routine turnOn();
};

} // namespace game
