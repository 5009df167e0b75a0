#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"

namespace game {

// The New Year store: the base opening monologue, no closing one.
class LocNY_StoreInside : public LocationWithoutClosingLine {
public:
    LocName locName() const override { return LocName::NY_StoreInside; }
};

} // namespace game
