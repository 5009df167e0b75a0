/*
 * Runs the final step in order: activate frees the sponge, activateItemFunctionality starts its
 * animation, and the clip's events play the sound and report completion. Initialize keeps the
 * animator disabled until that second step.
 */
#include "locations/part1/school/ItemLastSchool.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemLastSchool::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    sounds = schoolSoundsOf(loc);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, IDLE, true);
    }
    if (auto* a = spongeAnimator.get()) {
        a->setEnabled(false);
    }
}

void ItemLastSchool::activate() {
    if (ItemInter* s = sponge.get()) {
        s->enableInteraction(true);
    }
    enableInteraction(false);
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, READY, false);
    }
}

// The sponge stops taking input before the clip starts, so a drag cannot run alongside it.
void ItemLastSchool::activateItemFunctionality() {
    if (ItemInter* s = sponge.get()) {
        s->enableInteraction(false);
    }
    if (auto* a = spongeAnimator.get()) {
        a->setEnabled(true);
        a->play(MOVE_SPONGE);
    }
}

void ItemLastSchool::playSpongeSound() {
    if (sounds) {
        SoundManager::shared().PlaySound(audioSource.get(), sounds->spongeSound, false, 0.0f);
    }
}

// The goal completes here, at the clip's end event, not when the sponge is dropped.
void ItemLastSchool::spongeAnimEnded() {
    lastActionCompletedCallback.invoke(true);
}

} // namespace game
