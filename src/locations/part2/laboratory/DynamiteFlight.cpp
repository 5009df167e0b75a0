/*
 * Builds the curve from fixed offsets, the same for short and long flights.
 */
#include "locations/part2/laboratory/DynamiteFlight.h"

namespace game {

std::vector<glm::vec3> dynamiteFlightPoints(glm::vec3 from, glm::vec3 to) {
    return {from + glm::vec3(0.7f, -0.2f, 0.0f), to + glm::vec3(0.5f, 0.3f, 0.0f), to};
}

} // namespace game
