#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;

// The stone that dams the stream: pushed aside, the water runs in and rises round the mushrooms,
// which can then be picked.
class WaterMushroomControl : public plat::Component {
public:
    static constexpr float RISE_TIME = 1.2f;

    plat::Handle<ItemDefClick> mushrooms;
    plat::Handle<plat::GameObject> water;
    float waterTargetScale = 1.0f;
    plat::AudioClipRef waterSound;

    // Bound to the stone's move.
    void OnRockMoved();
};

} // namespace game
