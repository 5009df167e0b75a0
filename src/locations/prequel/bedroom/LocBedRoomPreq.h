#pragma once

#include "core/run/Location.h"

namespace game {

// The child's bedroom of the prequel; it plays no music.
class LocBedRoomPreq : public Location {
public:
    LocName locName() const override { return LocName::Preq_BedRoom; }
};

} // namespace game
