/*
 * Plays both toy sounds when the crank reports its finish; the callback holds a handle, so a
 * finish after this component is gone plays nothing.
 */
#include "locations/new_year/store/JackBoxControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefSpin.h"

namespace game {

void JackBoxControl::onStarted() {
    ItemDefSpin* arm = _arm.get();
    if (!arm) {
        return;
    }
    plat::Handle<JackBoxControl> self(this);
    arm->actionFinishedCallback.add([self] {
        if (self) {
            SoundManager::PlaySound(self->_springSound, 1.0f);
            SoundManager::PlaySound(self->_jackSound, 1.0f);
        }
    });
}

} // namespace game
