/*
 * Runs the gramophone's music for the notes item. Initialize hides the item's sprite, loops the
 * idle clip and finds the audio source that the other two methods use; playMusic then opens the
 * item for interaction, and actionFinished stops the sound and puts the gramophone back to idle.
 */
#include "locations/part1/living_room/ItemGrammNotes.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemGrammNotes::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
    audioSource = gameObject().getComponent<plat::AudioSource>();
}

void ItemGrammNotes::playMusic() {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, PLAYING, true);
    }
    enableInteraction(true);
    if (LivingRoomSounds* s = livingRoomSoundsOf(location())) {
        SoundManager::shared().PlaySound(audioSource.get(), s->grammoPlaying.clip, false, 0.0f);
    }
}

void ItemGrammNotes::actionFinished() {
    ItemDefClick::actionFinished();
    if (auto* source = audioSource.get()) {
        source->stop();
    }
    // The sprite has been off since Initialize, so this is where the item's own picture first
    // shows.
    if (auto* r = sr()) {
        r->setEnabled(true);
    }
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
}

} // namespace game
