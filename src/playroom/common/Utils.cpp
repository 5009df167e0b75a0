/*
 * Blinks a sprite by toggling its renderer over 8 x 0.07 = 0.56 s.
 */
#include "playroom/common/Utils.h"

namespace game::PlayRoom {

plat::Routine Utils::BlinkGameOverPlayer(plat::Handle<plat::SpriteRenderer> renderer) {
    for (int i = 0; i < BLINK_STEPS; ++i) {
        // Resolved again each step, as the renderer may be destroyed during a wait.
        if (auto* r = renderer.get()) {
            r->setEnabled(i % 2 == 1);
        }
        co_await plat::WaitForSeconds{BLINK_STEP_DUR};
    }
}

} // namespace game::PlayRoom
