/*
 * Replaces the closed door with the opened one on a click, enables the gnome and plays the door
 * sound. The item's own object is the closed door, so hiding it also takes away the click target.
 */
#include "locations/part1/old_man_yard/ItemFenceDoor.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemFenceDoor::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::GameObject* d = openedDoor.get()) {
        d->setActive(false);
    }
}

void ItemFenceDoor::clicked() {
    gameObject().setActive(false);
    if (plat::GameObject* d = openedDoor.get()) {
        d->setActive(true);
    }
    if (ItemInter* gnome = dwarf.get()) {
        gnome->enableInteraction(true);
    }
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource.get(), sm.SfxData().doorOpen, false, 0.0f);
}

} // namespace game
