#pragma once

#include <vector>

namespace game {

// The door rings' rules: a ring turns in eighths of a circle, and the door opens when every ring
// stands at its own angle or upside down (180 counts for every ring).
class DoorRingRules {
public:
    static constexpr int STEPS = 8;
    static constexpr float STEP = 360.0f / STEPS;

    struct Ring {
        float angle = 0.0f;
        float right = 0.0f;
    };

    // One step on, within [0, 360) (360 is 0 again).
    static float next(float angle);
    // Where a skip leaves a ring: 180 from below 90, else 0.
    static float solved(float angle);
    static bool isRight(float angle, float right);
    static bool allRight(const std::vector<Ring>& rings);
};

} // namespace game
