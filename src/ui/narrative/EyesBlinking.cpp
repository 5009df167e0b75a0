/*
 * Switches two eye objects on and off together in an endless timed loop.
 */
#include "ui/narrative/EyesBlinking.h"

#include "platform/scene/GameObject.h"

namespace game {

void EyesBlinking::show(bool open) {
    for (auto* eye : {eye_1.get(), eye_2.get()}) {
        // An unset eye is skipped, so one is enough.
        if (eye) {
            eye->setActive(open);
        }
    }
}

// With the default times the blink lasts 0.4 s and the eyes then stay open for 3 s.
plat::Routine EyesBlinking::Blink() {
    co_await plat::WaitForSeconds{openedEyesTime};
    for (;;) {
        show(false);
        co_await plat::WaitForSeconds{blinkTime};
        show(true);
        co_await plat::WaitForSeconds{blinkTime};
        show(false);
        co_await plat::WaitForSeconds{blinkTime};
        show(true);
        co_await plat::WaitForSeconds{blinkTime * 0.5f};
        show(false);
        co_await plat::WaitForSeconds{blinkTime * 0.5f};
        show(true);
        co_await plat::WaitForSeconds{openedEyesTime};
    }
}

} // namespace game
