#pragma once

#include "core/run/Location.h"
#include "locations/part1/policeroom/PoliceRoomSounds.h"

namespace game {

class Findable;
class ItemDefClick;

// The sheriff's office, where the tutorial runs on the first play. Its start waits until the
// tutorial has set itself up. On later plays nobody guides the player, and the room rings its
// phone itself when its turn comes: once the finds the tutorial has before the call (badge, gun,
// bin, handcuffs) are made.
class LocPoliceRoom : public Location {
public:
    PoliceRoomSounds sounds;
    bool isLocationInitialized = false;
    bool isTutorialInitFinished = false;
    float phoneRingDelay = 0.0f; // seconds from the last of those finds to the ring

    LocName locName() const override { return LocName::PoliceRoom; }
    LocationSounds* GetSounds() const override { return const_cast<PoliceRoomSounds*>(&sounds); }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
    void locStartPoint() override;

private:
    plat::Routine waitForInit();
    plat::Routine WaitForStart();
    plat::Routine ringWhenItsTurnComes();
    // Found on this visit, or on an earlier one that did not end the location.
    bool foundSoFar(const Findable* f) const;
    bool foundSoFar(const ItemDefClick* item) const;

    bool isStarted_ = false;
    bool isReplay_ = false;
};

// The location's sound set, nothing when the item is in another location.
PoliceRoomSounds* policeRoomSoundsOf(const Location* loc);

} // namespace game
