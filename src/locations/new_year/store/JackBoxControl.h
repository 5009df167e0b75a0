#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefSpin;

// The jack-in-the-box: its crank turned its laps, the spring and the jack sound together.
class JackBoxControl : public plat::Component {
public:
    plat::Handle<ItemDefSpin> _arm;
    plat::AudioClipRef _springSound;
    plat::AudioClipRef _jackSound;

    void onStarted() override;
};

} // namespace game
