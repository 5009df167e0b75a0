#pragma once

#include "interaction/codeitems/LocationCI.h"

namespace game {

// The code-item variant of the festival town.
class LocFestival_CI : public LocationCI {
public:
    LocName locName() const override { return LocName::CI_Festival; }
};

} // namespace game
