#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"

namespace game {

// The square where Radad finds the sheriff again: no music, the sheriff's opening line, and no
// closing one, as Radad's door has the last word.
class LocDeathSquare : public LocationWithoutClosingLine {
public:
    LocName locName() const override { return LocName::DeathSquare; }
};

} // namespace game
