#pragma once

#include "locations/part3/clock_tower/ClockTowerClockGear.h"

namespace game {

// The driving gear: the clock turns it and it turns the rest of the train.
class ClockTowerHeadGear : public ClockTowerClockGear {
public:
    void Init() override { ClockTowerClockGear::Init(); }
    void Rotate(float angle, float time) override { ClockTowerClockGear::Rotate(angle, time); }
};

} // namespace game
