/*
 * Adds the start clip to the location's callback during Init and gives items typed access to the
 * sounds.
 */
#include "locations/part1/school/LocSchool.h"

#include "core/sound/SoundManager.h"

namespace game {

SchoolSounds* schoolSoundsOf(const Location* loc) {
    return loc ? loc->GetLocationSounds<SchoolSounds>() : nullptr;
}

void LocSchool::Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
                     INarrativesProvider* narrativesProvider) {
    Location::Init(sfxData, dialogs, narrativesProvider);
    // A second Init must not add the callback again, or the clip would start twice.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    plat::Handle<LocSchool> self(this);
    locStartedCallback.add([self] {
        if (LocSchool* s = self.get()) {
            s->LocStartedCallback();
        }
    });
}

void LocSchool::LocStartedCallback() {
    SoundManager::PlaySound(sounds.schoolLocStart, 1.0f);
}

} // namespace game
