#pragma once

#include "core/run/Location.h"
#include "platform/audio/AudioClip.h"

namespace game {

// The festival town: the fair where the boy was seen, its lights and its duck stall.
class LocFestCity : public Location {
public:
    plat::AudioClipRef locFestStartSound;

    LocName locName() const override { return LocName::FestCity; }
    // The fair's noise starts once the sheriff's opening line is closed.
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
};

} // namespace game
