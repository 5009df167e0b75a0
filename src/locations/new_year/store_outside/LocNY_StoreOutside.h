#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"

namespace game {

// The street in front of the New Year store: the base opening monologue, no closing one, as the
// homeless man's scene ends it.
class LocNY_StoreOutside : public LocationWithoutClosingLine {
public:
    LocName locName() const override { return LocName::NY_StoreOutside; }
};

} // namespace game
