#pragma once

#include "core/run/Location.h"
#include "platform/scene/Handle.h"

namespace game {

class FirstEnterControl;

// The power plant, entered in the dark on every visit: its content stays hidden behind the
// first-entry scene until the lights come on. It plays no music.
class LocPowerPlant : public Location {
public:
    plat::Handle<FirstEnterControl> initialElectricContainer;
    plat::Handle<plat::GameObject> locationContainer;

    LocName locName() const override { return LocName::PowerPlant; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
};

} // namespace game
