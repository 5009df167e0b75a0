#pragma once

#include "core/run/Location.h"

namespace game {

// The stone house in the middle of nowhere, with its ring-locked door, its well and its pot.
class LocStoneHouse : public Location {
public:
    LocName locName() const override { return LocName::StoneHouse; }
};

} // namespace game
