#pragma once

#include "core/run/Location.h"
#include "locations/part1/school/SchoolSounds.h"

namespace game {

// The boy's classroom: no music, a start clip once the sheriff has spoken.
class LocSchool : public Location {
public:
    SchoolSounds sounds;

    LocName locName() const override { return LocName::School; }
    LocationSounds* GetSounds() const override { return const_cast<SchoolSounds*>(&sounds); }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
    void LocStartedCallback();

private:
    bool subscribed_ = false;
};

// The location's sound set, nothing when the item is not in the school.
SchoolSounds* schoolSoundsOf(const Location* loc);

} // namespace game
