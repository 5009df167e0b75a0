#pragma once

#include "core/run/Location.h"
#include "locations/part1/garage/GarageSounds.h"

namespace game {

// Billy's garage, the end of story part 1: no music, and the sheriff's last line is said to Billy.
class LocGarage : public Location {
public:
    GarageSounds sounds;

    LocName locName() const override { return LocName::Garage; }
    LocationSounds* GetSounds() const override { return const_cast<GarageSounds*>(&sounds); }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) override {
        Location::ShowFinalSheriffDialog(std::move(dialogProcessFinished), false);
    }
};

} // namespace game
