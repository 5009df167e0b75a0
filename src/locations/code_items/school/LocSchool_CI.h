#pragma once

#include "interaction/codeitems/LocationCI.h"

namespace game {

// The code-item variant of the school.
class LocSchool_CI : public LocationCI {
public:
    LocName locName() const override { return LocName::CI_School; }
};

} // namespace game
