#pragma once

#include "core/run/Location.h"

namespace game {

// Velmira's house, where a punk keeps watch; it plays no music.
class LocVelmiraHouse : public Location {
public:
    LocName locName() const override { return LocName::VelmiraHouse; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
};

} // namespace game
