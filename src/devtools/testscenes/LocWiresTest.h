#pragma once

#include "core/run/Location.h"

namespace game {

// A fuse panel standing in for the arcade that hosts the wires puzzle.
class LocWiresTest : public Location {
public:
    LocName locName() const override { return LocName::Arcade; }
};

} // namespace game
