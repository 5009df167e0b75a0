/*
 * Runs the chain from the smoking bag to the mouse. The extinguisher can be placed only on an open
 * bag; its placing starts a timed spray routine, the routine starts the mouse's clip, and the
 * callback of that clip brings up the item to click. Handles are read again at each step, so an
 * absent part skips just its own work.
 */
#include "locations/part1/garage/GarageMouseControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
// Seconds between the start of the spray and the moment spray and smoke are hidden.
constexpr float kSpray = 2.0f;

void show(plat::Component* c, bool on) {
    if (c) {
        c->gameObject().setActive(on);
    }
}
} // namespace

void GarageMouseControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    show(fireExtAnim.get(), false);
    plat::Handle<GarageMouseControl> self(this);
    if (ItemDefDrag_2* ext = fireExt.get()) {
        // The bag's state is read when the condition is asked, not here; with this component or
        // the bag gone the answer is false.
        ext->additionalConditionForPlacing.add([self] {
            ItemShelf_2* bag = self ? self->baggage.get() : nullptr;
            return bag && bag->isOpened();
        });
    }
    if (ItemShelf_2* bag = baggage.get()) {
        bag->OnClicked.addListener([self](bool opened) {
            if (self) {
                self->OnBaggageClicked(opened);
            }
        });
    }
    show(mouseItem.get(), false);
    if (plat::SkeletonAnimation* mouse = mouseAnim.get()) {
        mouse->gameObject().setActive(false);
        clips_.onEvery(*mouse, [this](const plat::TrackEntry& e) { MouseAnimCompleted(e); });
    }
}

void GarageMouseControl::OnBaggageClicked(bool isOpened) {
    if (ItemShelf_2* bag = baggage.get(); bag && isOpened) {
        bag->enableInteraction(false);
    }
}

void GarageMouseControl::ExtinguisherPlaced() {
    if (ItemShelf_2* bag = baggage.get()) {
        bag->enableInteraction(false);
    }
    startRoutine(StartFireExtinguisher());
}

plat::Routine GarageMouseControl::StartFireExtinguisher() {
    if (plat::ParticleSystem* smoke = openedSmokeParticles.get()) {
        // The emitter stops at once, but its object stays active until the wait below is over.
        smoke->stop();
    }
    if (plat::SkeletonAnimation* spray = fireExtAnim.get()) {
        spray->gameObject().setActive(true);
        spray->setAnimation(0, "animation", true);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), extSound, false, 0.0f);
    // No pointer is kept across the wait: the objects may go in the meantime, so the handles are
    // asked again.
    co_await plat::WaitForSeconds{kSpray};
    show(fireExtAnim.get(), false);
    show(openedSmokeParticles.get(), false);
    if (plat::SkeletonAnimation* mouse = mouseAnim.get()) {
        mouse->gameObject().setActive(true);
        mouse->setAnimation(0, "animation", true);
    }
}

void GarageMouseControl::MouseAnimCompleted(const plat::TrackEntry&) {
    if (plat::SkeletonAnimation* mouse = mouseAnim.get()) {
        mouse->setAnimation(0, "idle", true);
    }
    if (ItemDefClick* item = mouseItem.get()) {
        // Undoes the hiding done in onStarted, so the mouse cannot be collected before its clip
        // has reported.
        item->gameObject().setActive(true);
        if (plat::SpriteRenderer* r = item->sr()) {
            r->setEnabled(false); // a click target over the mouse's skeleton
        }
    }
}

void GarageMouseControl::MouseCollected() {
    show(mouseAnim.get(), false);
}

} // namespace game
