#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The racoon in the dark cage, only its eyes blinking: with food by the cage and the cage open,
// in either order, it walks out and can be taken.
class RacoonControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* MOVE = "walking";
    static constexpr float MIN_PAUSE = 3.0f;
    static constexpr float MAX_PAUSE = 5.0f;
    static constexpr float EYES_OUT = 0.1f;
    static constexpr float EYES_ON = 0.05f;
    static constexpr float COME_OUT_PAUSE = 0.5f;
    static constexpr float WALK_TIME = 2.0f;

    plat::Handle<ItemDefClick> racoonCollect;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<plat::GameObject> racoonTargetPos;
    plat::Handle<plat::GameObject> eyes;
    bool isFoodPlaced = false;
    bool isCageOpened = false;

    bool isOut() const { return _out; }

    void onStarted() override;
    // Bound to the food's and the hook's finishes.
    void OnFoodPlaced();
    void OnCageOpened();

private:
    plat::Routine blinking();
    plat::Routine comeOut();
    void tryComeOut();

    plat::RoutineHandle _blink;
    bool _out = false;
};

} // namespace game
