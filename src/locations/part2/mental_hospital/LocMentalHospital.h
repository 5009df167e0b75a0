#pragma once

#include "core/run/Location.h"

namespace game {

// The mental hospital's ward, where Velmira waits for a game of dominoes; it plays no music.
class LocMentalHospital : public Location {
public:
    LocName locName() const override { return LocName::MentalHospital; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
};

} // namespace game
