#pragma once

#include "core/run/Location.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"

namespace game {

// The old man's yard, on the way to his garage.
class LocOldManYard : public Location {
public:
    BilliesYardSounds sounds;

    LocName locName() const override { return LocName::OldManYard; }
    LocationSounds* GetSounds() const override { return const_cast<BilliesYardSounds*>(&sounds); }
};

} // namespace game
