#pragma once

#include "interaction/codeitems/LocationCI.h"

namespace game {

// The code-item variant of the forest.
class LocForest_CI : public LocationCI {
public:
    LocName locName() const override { return LocName::CI_Forest; }
};

} // namespace game
