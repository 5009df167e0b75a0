#pragma once

#include "locations/part3/forest_edge/FrogAnimationNames.h"
#include "locations/part3/forest_edge/FrogBug.h"
#include "locations/part3/forest_edge/FrogStateNames.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <vector>

namespace game {

class Findable;

// The frog in the pond: a first click brings it out of the water, then the bugs it eats change
// its colour; purple, a click lets the frog to find go.
class FrogControl : public plat::Component {
public:
    static constexpr const char* GoOutLayerName = "Layer_2";
    static constexpr float GO_OUT = 0.5f;

    plat::Handle<plat::SkeletonAnimation> _frog;
    plat::Handle<Findable> FF_Frog;
    float _goOutTargetScale = 0.5f;
    std::vector<plat::Handle<plat::GameObject>> _goOutPath; // world positions
    std::vector<FrogBug> _bugs;
    plat::SceneEvent<> OnPurpleFrogActivated;
    plat::SceneEvent<> OnPurpleFrogClicked;

    FrogStateNames currentState() const { return _currentStateName; }
    bool isFrogOutOfWater() const { return _isFrogOutOfWater; }

    void onStarted() override;
    void RegisterBugPlacement(const FrogBug& bug);
    // Bound to the frog's click.
    void RegisterFrogClick();
    void GoOutOfWater();

private:
    FrogStateNames _currentStateName = FrogStateNames::Green;
    FrogBug _currentFrogBug;
    bool _isFrogOutOfWater = false;
};

} // namespace game
