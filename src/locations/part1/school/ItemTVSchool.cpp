/*
 * Runs the TV through its states: idle at setup, then, on activation, a routine that plays the
 * switch sound and turns to the singer with the bow tie. One audio source serves both sounds, and
 * tieBowRemoved stops it.
 */
#include "locations/part1/school/ItemTVSchool.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemTVSchool::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    if (ItemDefDrag* t = bowTie.get()) {
        t->gameObject().setActive(false);
    }
    if (auto* sk = tvSkAnim.get()) {
        sk->setAnimation(0, TV_IDLE, true);
    }
}

void ItemTVSchool::activateItemFunctionality() {
    startRoutine(turnOn());
}

plat::Routine ItemTVSchool::turnOn() {
    SoundManager& sm = SoundManager::shared();
    if (auto* sk = tvSkAnim.get()) {
        sk->setAnimation(0, TV_TURN_ON, true);
    }
    sm.PlaySound(audioSource.get(), tvSwitchON, false, 0.0f);
    co_await plat::WaitForSeconds{0.5f};
    if (ItemDefDrag* t = bowTie.get()) {
        t->gameObject().setActive(true);
    }
    // Fetched again, since the skeleton may have gone during the wait.
    if (auto* sk = tvSkAnim.get()) {
        sk->setAnimation(0, TV_SINGING, true);
    }
    if (SchoolSounds* s = schoolSoundsOf(location())) {
        sm.PlaySound(audioSource.get(), s->singingSinger, true, 0.0f);
    }
}

void ItemTVSchool::tieBowRemoved() {
    // Stops whatever the source is playing; the clip is not checked.
    if (auto* source = audioSource.get()) {
        source->stop();
    }
}

} // namespace game
