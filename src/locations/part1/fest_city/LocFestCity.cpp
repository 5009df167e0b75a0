/*
 * Adds the festival's start sound to the location's started callback, after the base class has
 * been set up, through a handle checked when the callback runs.
 */
#include "locations/part1/fest_city/LocFestCity.h"

#include "core/sound/SoundManager.h"

namespace game {

void LocFestCity::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                       INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    plat::Handle<LocFestCity> self(this);
    locStartedCallback.add([self] {
        if (LocFestCity* loc = self.get()) {
            SoundManager::PlaySound(loc->locFestStartSound, 1.0f);
        }
    });
}

} // namespace game
