#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// One bulb of a light string: its lit and unlit pictures and the glow around it.
class Lightbulb : public plat::Component {
public:
    plat::Handle<plat::SpriteRenderer> lampOn;
    plat::Handle<plat::SpriteRenderer> lampOff;
    plat::Handle<plat::SpriteRenderer> lightFromBulb;

    void turnOn(bool on);
};

} // namespace game
