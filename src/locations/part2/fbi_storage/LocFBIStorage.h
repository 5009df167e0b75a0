#pragma once

#include "core/run/Location.h"
#include "platform/scene/Handle.h"

namespace game {

class LocationResizerV2;

// The FBI storage, entered through a locked door: the entrance's background is fitted to the
// screen at the start. It plays no music.
class LocFBIStorage : public Location {
public:
    LocName locName() const override { return LocName::FBIStorage; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;

    void setFirstBgResizer(LocationResizerV2* resizer);

private:
    plat::Handle<LocationResizerV2> firstBgResizer_;
};

} // namespace game
