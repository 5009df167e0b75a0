#pragma once

#include "interaction/gestures/SwipeDirection.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {
class ItemDefClick;
class ItemDefDrag_2;
} // namespace game

namespace game::Part_3::_13_Reunion {

class BirdClickSwipe;

// The crow that sits on the muddy shoe: swiped off, it hops and flies away; only then the brush
// can be laid on the shoe, and its scrubbing shows the clean shoe.
class ShoeControl : public plat::Component {
public:
    static constexpr float CROW_SPEED = 1.7f; // units per second
    static constexpr int SCRUB_LEGS = 7;

    plat::Handle<ItemDefClick> shoe;
    plat::Handle<BirdClickSwipe> crow;
    plat::Handle<ItemDefDrag_2> brushDrag;
    plat::Handle<plat::GameObject> brushOnTop;
    std::vector<plat::Handle<plat::GameObject>> crowTargetPos;
    float brushCleanTopPos = 0.0f;
    float brushDownPos = 0.0f;
    float brushFinalTopPos = 0.0f;
    float birdTopPos = 0.0f;
    float birdJumpDur = 0.3f;
    float flyDelay = 0.5f;
    plat::AudioClipRef brushSound;
    bool isBirdFly = false;

    void onStarted() override;
    void OnBirdSwiped(SwipeDirection dir);
    // Bound to the brush's finished event.
    void OnBrushPlaced();

private:
    void fly();
    void shoeCleaned();
};

} // namespace game::Part_3::_13_Reunion
