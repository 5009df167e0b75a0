/*
 * Keeps the barbecue's state and switches its parts on and off as the steps are reported by calls
 * to keyPlaced, barbOpened, fuelPoured and meatFried. The methods don't check their order; the one
 * rule kept here is that raw meat can't be placed before the fuel is poured.
 */
#include "locations/part1/old_man_yard/BarbecueControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
// Accepts a null object, so a door that isn't linked is skipped.
void show(plat::GameObject* go, bool on) {
    if (go) {
        go->setActive(on);
    }
}
} // namespace

void BarbecueControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        fire->gameObject().setActive(false);
    }
    show(doorOpened.get(), false);
    show(doorClosed.get(), true);
    if (ItemDefClick* meat = meatCollect.get()) {
        meat->gameObject().setActive(false);
    }
    isFuelPoured = false;
    if (ItemDefDrag_2* raw = meatDrag.get()) {
        plat::Handle<BarbecueControl> self(this);
        // The flag is read at the time of each placing, not now, so the same condition turns true
        // after fuelPoured. If the control is gone, the handle tests false and placing is refused.
        raw->additionalConditionForPlacing.add([self] { return self && self->isFuelPoured; });
    }
}

void BarbecueControl::playDoorSound() {
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource_.get(), sm.SfxData().doorOpen, false, 0.0f);
}

void BarbecueControl::keyPlaced() {
    show(doorOpened.get(), true);
    show(doorClosed.get(), false);
    playDoorSound();
}

// The lid stops taking input once opened, and the door sound serves for it too.
void BarbecueControl::barbOpened() {
    if (ItemInter* b = barbeque.get()) {
        b->enableInteraction(false);
    }
    playDoorSound();
}

void BarbecueControl::fuelPoured() {
    isFuelPoured = true;
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        fire->gameObject().setActive(true);
    }
}

void BarbecueControl::meatFried() {
    if (ItemDefClick* meat = meatCollect.get()) {
        meat->gameObject().setActive(true);
    }
}

} // namespace game
