/*
 * Does the stateless angle arithmetic of the rings: stepping, skipping and checking.
 */
#include "locations/part3/stone_house/DoorRingRules.h"

#include <algorithm>

namespace game {

float DoorRingRules::next(float angle) {
    // Starting from 315, the step gives 360, which becomes 0; the clamp absorbs any overshoot.
    const float a = std::clamp(angle + STEP, 0.0f, 360.0f);
    return a == 360.0f ? 0.0f : a;
}

float DoorRingRules::solved(float angle) {
    return angle < 180.0f - angle ? 180.0f : 0.0f;
}

bool DoorRingRules::isRight(float angle, float right) {
    return angle == right || angle == 180.0f;
}

// An empty list counts as solved.
bool DoorRingRules::allRight(const std::vector<Ring>& rings) {
    return std::all_of(rings.begin(), rings.end(), [](const Ring& r) { return isRight(r.angle, r.right); });
}

} // namespace game
