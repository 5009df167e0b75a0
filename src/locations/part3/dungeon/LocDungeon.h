#pragma once

#include "core/run/Location.h"

#include <optional>

namespace game {

// The prison under the town where Waldo is locked up; its opening and closing lines are the
// sheriff's.
class LocDungeon : public Location {
public:
    std::optional<SoundLocation> _background;

    LocName locName() const override { return LocName::Dungeon; }
    const SoundLocation* GetBgMusicSound() const override { return _background ? &*_background : nullptr; }
};

} // namespace game
