#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace game {

// The dynamite's flight from where it was let go (from) to where it lands on the hatch (to): a
// cubic Bezier whose first control pulls out to the right and down of the start and whose second
// comes in from above and to the right of the end, as the path tween takes its points (first
// control, second control, end).
std::vector<glm::vec3> dynamiteFlightPoints(glm::vec3 from, glm::vec3 to);

} // namespace game
