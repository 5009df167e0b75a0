#pragma once

#include "locations/part1/fest_city/Seat.h"
#include "platform/scene/SceneEvent.h"

namespace game {

// The Ferris wheel's seat that the clown rides: it tells the clown when the wheel starts and stops.
class CI_SeatWithClown : public Seat {
public:
    plat::SceneEvent<> OnRotatedStarted;
    plat::SceneEvent<> OnRotatedStopped;

    void updateRotation(bool update) override;
};

} // namespace game
