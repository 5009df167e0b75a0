#pragma once

#include "core/run/Location.h"

namespace game {

// The forest where the boy was last seen.
class LocForest : public Location {
public:
    LocName locName() const override { return LocName::Forest; }
};

} // namespace game
