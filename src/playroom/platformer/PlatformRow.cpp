/*
 * Does the arithmetic of the row: each stretch begins where the previous one ends, and a growing
 * timer becomes an offset that swings within it.
 */
#include "playroom/platformer/PlatformRow.h"

#include <algorithm>
#include <cmath>

namespace game::PlayRoom::Games::Platformer {

PlatformRow::Slot PlatformRow::First(float firstStart, float width) {
    return {firstStart, width + FIRST_AREA_MARGIN, 0.0f, width};
}

PlatformRow::Slot PlatformRow::Next(const Slot& last, float width, float extra, float movingSpeed) {
    extra = std::clamp(extra, MIN_EXTRA_AREA, MAX_EXTRA_AREA);
    // After a stretch from 1 with area 3, a width of 2 and extra 0.75 give start 4 and area 3.5.
    // An extra of 0.2 is first raised to 0.5.
    return {last.start + last.area, width * (1.0f + extra), movingSpeed, width};
}

float PlatformRow::PingPong(float t, float length) {
    // Written as a negation so that NaN is caught along with zero and negative lengths; a period
    // of zero would make fmod return NaN.
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float period = 2.0f * length;
    float m = std::fmod(t, period);
    if (m < 0.0f) {
        m += period;
    }
    // With length 2 the period is 4: t = 3 is on the way back and gives 1, and t = -1 is first
    // wrapped to 3.
    return m <= length ? m : period - m;
}

} // namespace game::PlayRoom::Games::Platformer
