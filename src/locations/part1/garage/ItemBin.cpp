/*
 * Swaps two cap objects around one swipe. Initialize sets the capped look, and the finished swipe
 * plays the metal sound, shows the other cap and ends interaction, so it happens once.
 */
#include "locations/part1/garage/ItemBin.h"

#include "locations/kit/LocationSetSound.h"
#include "locations/part1/garage/GarageSounds.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemBin::Initialize(Location* loc) {
    ItemDefSwipe::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    // Either cap may be unset; the other is still switched.
    if (plat::GameObject* c = capOn.get()) {
        c->setActive(true);
    }
    if (plat::GameObject* c = capOff.get()) {
        c->setActive(false);
    }
}

void ItemBin::actionFinished() {
    ItemDefSwipe::actionFinished();
    playLocationSetSound(location(), audioSource_.get(), &GarageSounds::metalCapSound);
    if (plat::GameObject* c = capOn.get()) {
        c->setActive(false);
    }
    if (plat::GameObject* c = capOff.get()) {
        c->setActive(true);
    }
    enableInteraction(false);
}

} // namespace game
