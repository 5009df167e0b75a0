#pragma once

#include "locations/code_items/forest/CI_Frog.h"
#include "platform/audio/AudioClip.h"

namespace game {

// A salamander on a stone: reacts to a click as the frog does, with its own sound.
class CI_Salamander : public CI_Frog {
public:
    plat::AudioClipRef lizardSound;

    void clicked() override;
};

} // namespace game
