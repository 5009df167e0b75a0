#pragma once

#include "core/run/Location.h"

namespace game {

// The laboratory of story part 2, over the bunker's closed hatch.
class LocLaboratory : public Location {
public:
    LocName locName() const override { return LocName::Laboratory; }
};

} // namespace game
