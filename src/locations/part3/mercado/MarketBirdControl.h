#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemMovedAfterSwiped;
class MarketChickenCustomDrag;

// The mother bird sits on the telescope in her nest; once every chick is back she flies off and
// the telescope can be swiped out.
class MarketBirdControl : public plat::Component {
public:
    static constexpr float FLY_TIME = 3.0f;
    struct BirdAnimationNames {
        static constexpr const char* idle = "idle";
        static constexpr const char* flying = "flying";
    };

    plat::Handle<plat::SkeletonAnimation> _bird;
    std::vector<plat::Handle<MarketChickenCustomDrag>> _birdChildren;
    plat::Handle<ItemMovedAfterSwiped> _telescope;
    glm::vec3 _flyTargetPos{0.0f}; // local
    plat::AudioClipRef _birdSound;

    int placed() const { return _placementIndex; }

    void onStarted() override;

private:
    void RegisterBirdChildPlacementInNest();

    int _placementIndex = 0;
};

} // namespace game
