#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

namespace LocationsData::Locations::Part_3::_11_Tunnel {

// The fish in the puddle jumps up onto its stone, looks about and falls back, over and over. The
// mirror can only be set on the stone while the fish is up there; it sees itself and is gone.
class FishControl : public plat::Component {
public:
    static constexpr const char* JUMP = "jump";
    static constexpr const char* LOOKING_MIRROR = "see mirror";
    static constexpr const char* FALL_DOWN = "falling down";
    static constexpr float ON_TOP_AT_LEAST = 2.0f;
    static constexpr float BETWEEN_JUMPS = 3.0f;

    plat::Handle<plat::SkeletonAnimation> fishAnim;
    plat::Handle<ItemDefDrag_2> mirrorDrag;
    bool isMirrorPlaced = false;
    bool isFishOnTop = false;

    void onStarted() override;
    // Bound to the mirror's placement.
    void OnMirrorPlaced();

    plat::Routine FishLoop();

private:
    plat::Routine playOnce(const char* clip);

    ClipReactions _clips;
    plat::RoutineHandle _loop;
};

} // namespace LocationsData::Locations::Part_3::_11_Tunnel

} // namespace game
