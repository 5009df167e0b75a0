#include "interaction/items/ItemGeneralKey.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemGeneralKey::playItemPickedSound() {
    playKeySound();
}

void ItemGeneralKey::playItemDropSound() {
    playKeySound();
}

void ItemGeneralKey::playKeySound() {
    SoundManager& sm = SoundManager::shared();
    // Without an audio source on the object the clip cannot play.
    sm.PlaySound(gameObject().getComponent<plat::AudioSource>(), sm.SfxData().keyPick, false, 0.0f);
}

} // namespace game
