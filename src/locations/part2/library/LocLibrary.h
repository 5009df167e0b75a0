#pragma once

#include "core/run/Location.h"

namespace game {

// The library, quiet and without music.
class LocLibrary : public Location {
public:
    LocName locName() const override { return LocName::Library; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
};

} // namespace game
