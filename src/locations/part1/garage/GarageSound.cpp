/*
 * Takes the clip by pointer to member, so callers name a field of GarageSounds without holding the
 * set; a null location or one without that set plays nothing.
 */
#include "locations/part1/garage/GarageSound.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "locations/part1/garage/GarageSounds.h"

namespace game {

void playGarageSound(const Location* loc, plat::AudioSource* source, plat::AudioClipRef GarageSounds::*clip) {
    const GarageSounds* sounds = loc ? loc->GetLocationSounds<GarageSounds>() : nullptr;
    if (!sounds) {
        return;
    }
    if (source) {
        SoundManager::shared().PlaySound(source, sounds->*clip, false, 0.0f);
    } else {
        SoundManager::PlaySound(sounds->*clip, 1.0f);
    }
}

} // namespace game
