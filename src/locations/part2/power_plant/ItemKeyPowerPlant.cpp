/*
 * Plays the key's own sound once the base drag has handled the touch.
 */
#include "locations/part2/power_plant/ItemKeyPowerPlant.h"

#include "core/sound/SoundManager.h"

namespace game {

void ItemKeyPowerPlant::touchDown() {
    ItemDefDrag_2::touchDown();
    SoundManager::PlaySound(keySound, 1.0f);
}

} // namespace game
