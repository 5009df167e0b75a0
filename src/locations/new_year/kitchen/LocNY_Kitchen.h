#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"

namespace game {

// The New Year kitchen: the base opening monologue, no closing one.
class LocNY_Kitchen : public LocationWithoutClosingLine {
public:
    LocName locName() const override { return LocName::NY_Kitchen; }
};

} // namespace game
