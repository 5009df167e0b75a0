/*
 * Each click turns one mirror and moves the opposite side's spot.
 */
#include "locations/part3/going_home/MirrorClue.h"

#include <cmath>

namespace game {

float MirrorClue::nextAngle(float angle, float step) {
    // By 15 a click: 0, 15, 30, then 0; the left mirror goes 0, -15, -30, 0.
    return std::abs(angle) < LIMIT ? angle + step : 0.0f;
}

void MirrorClue::clickRight() {
    _leftSpot = nextSpot(_leftSpot, _leftSpots);
    _rightAngle = nextAngle(_rightAngle, STEP);
}

void MirrorClue::clickLeft() {
    _rightSpot = nextSpot(_rightSpot, _rightSpots);
    _leftAngle = nextAngle(_leftAngle, -STEP);
}

} // namespace game
