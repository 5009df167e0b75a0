#pragma once

#include "interaction/codeitems/LocationCI.h"

namespace game {

// The code-item variant of the garage.
class LocGarage_CI : public LocationCI {
public:
    LocName locName() const override { return LocName::CI_Garage; }
};

} // namespace game
