#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class INarrativeCloud;
class LocDungeon;

// Waldo behind the bars: he calls the sheriff over as soon as the sheriff has looked round, and
// steps back into his cell when they have talked.
class DungeonWaldoControl : public plat::Component {
public:
    static constexpr float STEP_BACK_TIME = 0.8f;

    plat::Handle<plat::SkeletonAnimation> _waldo;
    plat::Handle<INarrativeCloud> _narrativeCloud;
    plat::Handle<LocDungeon> _location;
    glm::vec3 _lastAnimPos{0.0f}; // local

    void onStarted() override;

private:
    plat::Routine conversation();
    void stepBack();
};

} // namespace game
