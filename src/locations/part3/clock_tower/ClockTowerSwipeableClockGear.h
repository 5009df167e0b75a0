#pragma once

#include "locations/part3/clock_tower/ClockTowerClockGear.h"
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefSwipe_2;

// A gear hidden under something: a swipe uncovers it, and only then can it be dragged.
class ClockTowerSwipeableClockGear : public ClockTowerClockGear {
public:
    plat::Handle<ItemDefSwipe_2> GearSwipeDetector;
    glm::vec3 _gearSwipeDestinationPos{0.0f}; // local
    float _swipeDuration = 0.5f;
    plat::Ease _ease = plat::Ease::Linear;

    void Init() override;
    void Swiped() override;
};

} // namespace game
