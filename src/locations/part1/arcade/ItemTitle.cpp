/*
 * Puts a double click in front of finding the sign. Single clicks are dropped until enableTitle
 * has played its flicker and set isActivated; from then on they go to ItemDefClick. The active and
 * passive objects are switched as opposites, so one shows when the other hides.
 */
#include "locations/part1/arcade/ItemTitle.h"

#include "core/sound/SoundManager.h"
#include "data/SoundsData.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemTitle::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    isActivated = false;
    activateTitle(false);
}

void ItemTitle::activateTitle(bool lit) {
    if (plat::GameObject* a = active.get()) {
        a->setActive(lit);
    }
    if (plat::GameObject* p = passive.get()) {
        p->setActive(!lit);
    }
}

void ItemTitle::clicked() {
    if (isActivated) {
        ItemDefClick::clicked();
    }
}

void ItemTitle::doubleClicked() {
    if (!isActivated) {
        startRoutine(enableTitle());
    }
}

plat::Routine ItemTitle::enableTitle() {
    if (auto* a = gameObject().getComponent<plat::AudioSource>()) {
        SoundManager& sm = SoundManager::shared();
        if (auto sfx = sm.sfxDataPtr()) {
            sm.PlaySound(a, sfx->shortCircuit, false, 0.0f);
        }
    }
    // On for 0.3 s, off for 0.2 s, on for 0.1 s, off for 0.1 s, then on to stay: 0.7 s in all.
    activateTitle(true);
    co_await plat::WaitForSeconds{0.3f};
    activateTitle(false);
    co_await plat::WaitForSeconds{0.2f};
    activateTitle(true);
    co_await plat::WaitForSeconds{0.1f};
    activateTitle(false);
    co_await plat::WaitForSeconds{0.1f};
    activateTitle(true);
    // Set last, so a click during the flicker does not yet find the sign.
    isActivated = true;
}

} // namespace game
