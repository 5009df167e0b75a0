#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The cuckoo clock: its chain pulled down, the roost slides out and the cuckoo can be taken.
class CuckooControl : public plat::Component {
public:
    static constexpr float PULL = 1.3f;
    static constexpr float ROOST_OUT = 1.0f;
    static constexpr float ROOST_OVERSHOOT = 1.4f;

    plat::Handle<ItemDefClick> cuckoo;
    plat::Handle<plat::GameObject> ropeUp;
    plat::Handle<plat::GameObject> ropeDown;
    plat::Handle<plat::GameObject> roost;
    float ropeUpFinalPos = 0.0f;   // local y
    float ropeDownFinalPos = 0.0f; // local y
    float roostFinalPos = 0.0f;    // local x
    plat::AudioClipRef cuckooSound;
    plat::AudioClipRef chainSound;

    void onStarted() override;
    // Bound to the chain's swipe.
    void OnRopeSwiped();
};

} // namespace game
