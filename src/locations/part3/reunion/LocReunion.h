#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"

namespace game {

// The last location of the story: the sheriff's opening line and no closing one, as the final
// scene of the mother and the portals has the last word.
class LocReunion : public LocationWithoutClosingLine {
public:
    LocName locName() const override { return LocName::Reunion; }
};

} // namespace game
