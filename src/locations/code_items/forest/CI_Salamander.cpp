/*
 * Runs the inherited frog click first, then plays the lizard sound.
 */
#include "locations/code_items/forest/CI_Salamander.h"

#include "core/sound/SoundManager.h"

namespace game {

void CI_Salamander::clicked() {
    CI_Frog::clicked();
    SoundManager::PlaySound(lizardSound, 1.0f);
}

} // namespace game
