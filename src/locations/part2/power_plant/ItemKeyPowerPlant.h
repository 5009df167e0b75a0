#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The radar's key: it jingles when picked up and makes no other drag sound.
class ItemKeyPowerPlant : public ItemDefDrag_2 {
public:
    plat::AudioClipRef keySound;

    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void playItemPickedSound() override {}
    void playItemDropSound() override {}
};

} // namespace game
