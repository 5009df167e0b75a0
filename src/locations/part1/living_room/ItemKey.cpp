/*
 * Plays the pick-up sound from the key's own audio source and, once the drop is finished, opens
 * the shelf and removes the key from the scene.
 */
#include "locations/part1/living_room/ItemKey.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemKey::Initialize(Location* loc) {
    ItemDefDrag::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void ItemKey::actionFinished() {
    ItemDefDrag::actionFinished();
    SoundManager& sm = SoundManager::shared();
    if (ItemShelf* s = shelf.get()) {
        s->openShelf(true);
    }
    SoundLocation locker;
    locker.clip = sm.soundsData().lockerOpen.clip;
    locker.volume = sm.soundsData().lockerOpen.volume;
    sm.playLocationSound(locker, 0.0f);
    // The locker sound has already gone to SoundManager, apart from the key's own source, when the
    // key is switched off.
    gameObject().setActive(false);
}

void ItemKey::playItemPickedSound() {
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource_.get(), sm.SfxData().keyPick, false, 0.0f);
}

} // namespace game
