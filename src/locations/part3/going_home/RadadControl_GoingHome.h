#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>

namespace game {

class ClueControl_GoingHome;
class ItemDefDrag_2;
class LocGoingHome;
class NarrativeCloud;

// Radad, who walks up once everything is found, talks with the sheriff and leaves the diamond;
// the diamond placed starts the mirror clue. He speaks again when the portal has opened.
class RadadControl_GoingHome : public plat::Component {
public:
    static constexpr float ARRIVAL_TIME = 0.4f;
    static constexpr float START_WAIT = 2.0f;

    struct RadadAnimNames {
        static constexpr const char* square_appear = "square_appear";
        static constexpr const char* square_idle = "square_idle";
        static constexpr const char* going_home_idle_key2 = "going_home_idle_key2";
    };

    plat::Handle<ClueControl_GoingHome> _clueControl;
    plat::Handle<NarrativeCloud> _narrativeCloud;
    plat::Handle<LocGoingHome> _location;
    plat::Handle<plat::SkeletonAnimation> _radad;
    plat::Handle<ItemDefDrag_2> _dimond;
    glm::vec3 _radadTargetPos{0.0f};
    bool _canSpeak = false;

    void onStarted() override;
    // Run by the goal: Radad comes, talks and leaves the diamond.
    plat::Routine EnableClue();
    void StartConverstaionWithSherifAfterProtalOpening(std::function<void()> finished);
    void OnDimondMouseDown();
    void OnDimondMouseUp();

private:
    plat::Routine SetUp();

    ClipReactions clips_;
};

} // namespace game
