/*
 * Finishes the item on a double click, then plays clickSound if one is set.
 */
#include "interaction/items/ItemDefDoubleClicked.h"

#include "core/sound/SoundManager.h"

namespace game {

void ItemDefDoubleClicked::doubleClicked() {
    actionFinished();
    if (clickSound) {
        SoundManager::PlaySound(clickSound, 1.0f);
    }
}

} // namespace game
