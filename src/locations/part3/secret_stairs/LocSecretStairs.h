#pragma once

#include "core/run/Location.h"

namespace game {

// The secret stairs down from the dungeon; its music is the layout's, its opening and closing
// lines the sheriff's.
class LocSecretStairs : public Location {
public:
    LocName locName() const override { return LocName::SecretStairs; }
};

} // namespace game
