#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace game {

// Sounds the scene plays on its own events.
class CommonActions : public plat::Component {
public:
    // The snail has come out.
    void OnSnailAppeared(const plat::AudioClipRef& clip);
};

} // namespace game
