#pragma once

#include <cmath>

namespace game {

// Item arithmetic of the carousel: halves round to the even neighbour, and positions wrap so that
// -1 is the last item.
struct CarouselMath {
    static int roundHalfToEven(float x) {
        const float lower = std::floor(x);
        const float diff = x - lower;
        const int l = static_cast<int>(lower);
        if (diff < 0.5f) {
            return l;
        }
        if (diff > 0.5f) {
            return l + 1;
        }
        return (l % 2 == 0) ? l : l + 1;
    }
    // A remainder that keeps the sign of its dividend, as the wrap is specified with.
    static int circularIndex(int k, int count) {
        if (count <= 0) {
            return 0;
        }
        return k >= 0 ? k % count : (k + 1) % count + count - 1;
    }
    static float circularPosition(float x, int count) {
        if (count <= 0) {
            return 0.0f;
        }
        const float n = static_cast<float>(count);
        return x >= 0.0f ? std::fmod(x, n) : std::fmod(x + 1.0f, n) + n - 1.0f;
    }
};

} // namespace game
