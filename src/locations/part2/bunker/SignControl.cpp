/*
 * Turns the computer screen on with a short flicker when the lever is pulled, and removes the
 * sign's picture once the sign is collected.
 */
#include "locations/part2/bunker/SignControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
void setActive(const plat::Handle<plat::GameObject>& g, bool on) {
    if (g) {
        g->setActive(on);
    }
}
} // namespace

void SignControl::onStarted() {
    if (ItemDefClick* s = signFind.get()) {
        s->gameObject().setActive(true);
    }
    setActive(signImage, true);
    setActive(leverOff, true);
    setActive(leverOn, false);
}

void SignControl::leverClicked() {
    setActive(leverOff, false);
    setActive(leverOn, true);
    startRoutine(blink());
}

void SignControl::screen(bool on) {
    // The two images are switched as opposites, so the on and off pictures do not show together.
    setActive(compOn, on);
    setActive(compOff, !on);
}

// On for 0.1 s, off for 0.23 s, on for 0.1 s, off for 0.1 s, then left on: about 0.53 s in all.
plat::Routine SignControl::blink() {
    SoundManager::PlaySound(electricSound, 1.0f);
    screen(true);
    co_await plat::WaitForSeconds{0.1f};
    screen(false);
    co_await plat::WaitForSeconds{0.23f};
    screen(true);
    co_await plat::WaitForSeconds{0.1f};
    screen(false);
    co_await plat::WaitForSeconds{0.1f};
    screen(true);
}

void SignControl::signCollected() {
    setActive(signImage, false);
}

} // namespace game
