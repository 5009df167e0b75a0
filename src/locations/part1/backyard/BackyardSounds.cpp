/*
 * Passes a sound on to the shared SoundManager's playLocationSound.
 */
#include "locations/part1/backyard/BackyardSounds.h"

#include "core/sound/SoundManager.h"

namespace game {

void BackyardSounds::play(const SoundLocation& sound) {
    SoundManager::shared().playLocationSound(sound, 0.0f);
}

} // namespace game
