#pragma once

#include "core/run/Location.h"

namespace game {

// A developer's room of test components, standing in for the police room.
class LocDevToolsTest : public Location {
public:
    LocName locName() const override { return LocName::PoliceRoom; }
};

} // namespace game
