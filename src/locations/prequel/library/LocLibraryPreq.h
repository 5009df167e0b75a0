#pragma once

#include "core/run/Location.h"

namespace game {

// The library of the prequel, after hours; it plays no music.
class LocLibraryPreq : public Location {
public:
    LocName locName() const override { return LocName::Preq_Library; }
};

} // namespace game
