#pragma once

#include <glm/glm.hpp>

namespace game {

// What the radiation meter reads for the sign at one place: how close it is to the source (1 on
// it, 0 at maxDist or farther), whether that is inside the zone, and the needle and click volume
// shown for it outside the zone. Only x and y count; depth is ignored.
struct RadiationReading {
    static constexpr float ZONE = 0.9f;        // closeness above which the zone's alarm runs
    static constexpr float NEEDLE_FAR = 90.0f; // degrees, far from the source
    static constexpr float NEEDLE_SWEEP = 180.0f;

    float closeness = 0.0f; // unclamped: negative beyond maxDist
    bool inZone = false;
    float needleAngle = NEEDLE_FAR; // degrees about z
    float volume = 0.0f;            // of the Geiger clicks

    // A maxDist that is not positive measures nothing: the sign reads as far away.
    static RadiationReading of(glm::vec3 sign, glm::vec3 source, float maxDist);
};

} // namespace game
