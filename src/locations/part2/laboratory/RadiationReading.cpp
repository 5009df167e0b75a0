/*
 * Turns the distance between sign and source, with z left out, into closeness, zone, needle angle
 * and volume.
 */
#include "locations/part2/laboratory/RadiationReading.h"

#include <algorithm>
#include <cmath>

namespace game {

RadiationReading RadiationReading::of(glm::vec3 sign, glm::vec3 source, float maxDist) {
    RadiationReading r;
    if (!(maxDist > 0.0f) || !std::isfinite(maxDist)) {
        r.closeness = 0.0f;
        return r;
    }
    const float d = glm::length(glm::vec2(sign) - glm::vec2(source));
    r.closeness = 1.0f - d / maxDist;
    r.inZone = r.closeness > ZONE;
    // With maxDist 8, distance 12 gives closeness -0.5; k becomes 0, so the needle stays at
    // NEEDLE_FAR.
    const float k = std::clamp(r.closeness, 0.0f, 1.0f);
    r.needleAngle = NEEDLE_FAR - NEEDLE_SWEEP * k;
    r.volume = std::min(k / ZONE, 1.0f);
    return r;
}

} // namespace game
