#pragma once

#include "core/run/Location.h"
#include "locations/part1/living_room/LivingRoomSounds.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

// The missing boy's family room, where his mother waits.
class LocLivingRoom : public Location {
public:
    LivingRoomSounds sounds;
    plat::Handle<NarrativeCloud> momNarrative;

    LocName locName() const override { return LocName::LivingRoom; }
    LocationSounds* GetSounds() const override { return const_cast<LivingRoomSounds*>(&sounds); }
    // A dialog line with the sheriff on the left, then the mother answers in her cloud.
    void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;
    // The sheriff, the mother, then the sheriff's closing monologue.
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;

private:
    void momSays(const plat::LocalizedString* text, std::function<void()> closed);
};

// The location's sound set, nothing when the item is not in the living room.
LivingRoomSounds* livingRoomSoundsOf(const Location* loc);

} // namespace game
