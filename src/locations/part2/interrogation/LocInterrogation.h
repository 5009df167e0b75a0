#pragma once

#include "core/run/Location.h"
#include "locations/part2/interrogation/InterrogationSounds.h"
#include "platform/scene/Handle.h"

namespace game {

class NarrativeCloud;

// The room where the sheriff questions the old man; it ends with their talk instead of a plain
// closing line, and plays no music.
class LocInterrogation : public Location {
public:
    plat::Handle<NarrativeCloud> oldManCloud;
    InterrogationSounds sounds;

    LocName locName() const override { return LocName::Interrogation; }
    LocationSounds* GetSounds() const override { return const_cast<InterrogationSounds*>(&sounds); }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;
};

} // namespace game
