#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

namespace game {

// The door in the fence: opens on a click and lets the garden gnome behind it be taken.
class ItemFenceDoor : public ItemInter {
public:
    plat::Handle<plat::GameObject> openedDoor;
    plat::Handle<ItemInter> dwarf;
    plat::Handle<plat::AudioSource> audioSource;

    void Initialize(Location* loc) override;
    void clicked() override;
};

} // namespace game
