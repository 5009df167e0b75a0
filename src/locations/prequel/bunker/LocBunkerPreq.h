#pragma once

#include "core/run/Location.h"

namespace game {

// The bunker under the town, the prequel's last place; it plays no music.
class LocBunkerPreq : public Location {
public:
    LocName locName() const override { return LocName::Preq_Bunker; }
};

} // namespace game
