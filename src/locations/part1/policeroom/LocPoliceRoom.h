#pragma once

#include "core/run/Location.h"
#include "locations/part1/policeroom/PoliceRoomSounds.h"

namespace game {

// The sheriff's office, where the tutorial runs on the first play. Its start waits until the
// tutorial has set itself up.
class LocPoliceRoom : public Location {
public:
    PoliceRoomSounds sounds;
    bool isLocationInitialized = false;
    bool isTutorialInitFinished = false;

    LocName locName() const override { return LocName::PoliceRoom; }
    LocationSounds* GetSounds() const override { return const_cast<PoliceRoomSounds*>(&sounds); }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
    void locStartPoint() override;

private:
    plat::Routine waitForInit();
    plat::Routine WaitForStart();
};

// The location's sound set, nothing when the item is in another location.
PoliceRoomSounds* policeRoomSoundsOf(const Location* loc);

} // namespace game
