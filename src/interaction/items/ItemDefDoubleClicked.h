#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"

namespace game {

// Finishes on a double click; single clicks do nothing.
class ItemDefDoubleClicked : public ItemInter {
public:
    plat::AudioClipRef clickSound;

    void doubleClicked() override;
};

} // namespace game
