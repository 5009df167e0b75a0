#pragma once

#include <cmath>

namespace game::PlayRoom {

// The runner's score clock: one point each frame in which the whole number of tenths of a second
// since the start changes; a frame spanning several tenths still gives one.
class ScoreClock {
public:
    // True when this frame earns a point.
    bool Advance(float frameTime) {
        seconds += frameTime;
        const int t = static_cast<int>(std::floor(seconds * 10.0));
        if (t == tenths) {
            return false;
        }
        tenths = t;
        return true;
    }

    double seconds = 0.0; // a float would lose tenths over a long run
    int tenths = 0;
};

} // namespace game::PlayRoom
