#pragma once

namespace game::PlayRoom {

// The range of gaps between two obstacles, in world units. A faster game shrinks it, but never
// below a gap a player can still jump.
struct ObstacleGaps {
    static constexpr float MIN_FLOOR = 0.4f;
    static constexpr float MIN_FLOOR_VALUE = 0.5f;
    static constexpr float MAX_FLOOR = 0.6f;
    static constexpr float MAX_FLOOR_VALUE = 1.1f;

    float min = 0.0f;
    float max = 0.0f;

    ObstacleGaps Scaled(float factor) const {
        ObstacleGaps g{min * factor, max * factor};
        if (g.min < MIN_FLOOR) {
            g.min = MIN_FLOOR_VALUE;
        }
        if (g.max < MAX_FLOOR) {
            g.max = MAX_FLOOR_VALUE;
        }
        return g;
    }
};

} // namespace game::PlayRoom
