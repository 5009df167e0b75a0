#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The flap on the roof: opens on a click.
class ItemFlapOnRoof : public ItemInter {
public:
    plat::Handle<plat::GameObject> flapOpened;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void clicked() override;
};

} // namespace game
