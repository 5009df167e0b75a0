/*
 * Hides the opened flap at the start and, on a click, shows it in place of the item's own object,
 * which is the closed flap, with the door sound.
 */
#include "locations/part1/old_man_yard/ItemFlapOnRoof.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemFlapOnRoof::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (plat::GameObject* f = flapOpened.get()) {
        f->setActive(false);
    }
}

void ItemFlapOnRoof::clicked() {
    if (plat::GameObject* f = flapOpened.get()) {
        f->setActive(true);
    }
    gameObject().setActive(false);
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource.get(), sm.SfxData().doorOpen, false, 0.0f);
}

} // namespace game
