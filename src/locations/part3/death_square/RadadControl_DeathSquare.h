#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class DoorControl_DeathSquare;
class INarrativeCloud;
class ItemDefDrag_2;
class LocDeathSquare;

// Radad, who arrives with the key once everything is found, talks with the sheriff and lets the
// key be taken; the key placed on the door opens it.
class RadadControl_DeathSquare : public plat::Component {
public:
    static constexpr glm::vec3 ARRIVAL{6.58f, 5.24f, 0.0f}; // local
    static constexpr float ARRIVAL_TIME = 0.4f;

    struct RadadAnimNames {
        static constexpr const char* square_appear = "square_appear";
        static constexpr const char* square_idle_key = "square_idle_key";
        static constexpr const char* square_idle = "square_idle";
    };

    plat::Handle<plat::SkeletonAnimation> _radad;
    plat::Handle<ItemDefDrag_2> _key;
    plat::Handle<DoorControl_DeathSquare> _door;
    plat::Handle<INarrativeCloud> _cloud;
    plat::AudioClipRef _keySound;
    plat::Handle<LocDeathSquare> _location;

    void onStarted() override;
    void EnableClue();

private:
    plat::Routine conversation();

    ClipReactions clips_;
};

} // namespace game
