/*
 * Finds the yard's sound set through the location and plays the clip that the member pointer
 * selects, so one function serves any AudioClipRef in the set.
 */
#include "locations/part1/old_man_yard/YardSound.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"

namespace game {

void playYardSound(const Location* loc, plat::AudioSource* source,
                   plat::AudioClipRef BilliesYardSounds::*clip, bool loop) {
    const BilliesYardSounds* sounds = loc ? loc->GetLocationSounds<BilliesYardSounds>() : nullptr;
    if (sounds) {
        SoundManager::shared().PlaySound(source, sounds->*clip, loop, 0.0f);
    }
}

} // namespace game
