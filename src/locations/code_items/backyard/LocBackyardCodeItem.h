#pragma once

#include "interaction/codeitems/LocationCI.h"

namespace game {

// The code-item variant of the backyard.
class LocBackyardCodeItem : public LocationCI {
public:
    LocName locName() const override { return LocName::CI_Backyard; }
};

} // namespace game
