/*
 * Draws the random waits between portals and remembers the longest, from which the wait after the
 * last portal is made.
 */
#include "locations/part3/reunion/PortalTimings.h"

#include "platform/time/Random.h"

#include <algorithm>
#include <cmath>

namespace game::Part_3::_13_Reunion {

// A duration that is NaN, infinite or negative becomes 0, so the waits stay finite.
PortalTimings::PortalTimings(plat::Random& random, float portalDuration)
    : random_(&random),
      portalDuration_(std::isfinite(portalDuration) ? std::max(portalDuration, 0.0f) : 0.0f) {}

float PortalTimings::nextGap() {
    // Raising the top to MIN_GAP keeps the range in order, as clamp requires: a duration of 1
    // gives 0.2 to 0.35, while 0.4 would give 0.14 and so yields exactly 0.2.
    const float top = std::max(MIN_GAP, portalDuration_ * GAP_SHARE);
    const float gap = std::clamp(random_->range(MIN_GAP, top), MIN_GAP, top);
    longest_ = std::max(longest_, gap);
    return gap;
}

} // namespace game::Part_3::_13_Reunion
