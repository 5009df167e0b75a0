/*
 * Runs the goal as one routine started by activate: a short delay, the short-circuit sound,
 * interaction opened, then a wait until touchDown sets isTouchedTheWindow, and last the completion
 * callback.
 */
#include "locations/part1/backyard/ItemBoyInWindow.h"

#include "core/sound/SoundManager.h"

namespace game {

void ItemBoyInWindow::play(const char* name, bool loop) {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, name, loop);
    }
}

void ItemBoyInWindow::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    play(PASSIVE_ANIM, false);
}

void ItemBoyInWindow::activate() {
    startRoutine(showBoy());
}

plat::Routine ItemBoyInWindow::showBoy() {
    co_await plat::WaitForSeconds{kDelay};
    SoundManager& sm = SoundManager::shared();
    sm.PlaySound(audioSource.get(), sm.SfxData().shortCircuit, false, 0.0f);
    enableInteraction(true);
    play(READY_FOR_INTERACTION_ANIM, true);
    // Cleared right before the wait, so a touch made earlier does not end the location.
    isTouchedTheWindow = false;
    co_await plat::WaitUntil{[this] { return isTouchedTheWindow; }};
    play(AFTER_INTERACTION_ANIM, false);
    // Closed before the callback, so no further touch arrives while the location is ending.
    enableInteraction(false);
    lastActionCompletedCallback.invoke(true);
}

void ItemBoyInWindow::touchDown() {
    ItemLastElementToFind::touchDown();
    isTouchedTheWindow = true;
}

void ItemBoyInWindow::actionFinished() {
    ItemLastElementToFind::actionFinished();
    play(IDLE_ANIM, false);
}

} // namespace game
