#pragma once

#include <glm/glm.hpp>

namespace plat {
class Camera;
class Engine;
} // namespace plat

namespace game {

// The pointer's screen position at depth 0 converted by cam (all three coordinates, so z is the
// camera's z); the input's own world point when there is no camera.
glm::vec3 pointerWorldPoint(plat::Engine& engine, const plat::Camera* cam);
// The same for the point where the current or last press went down.
glm::vec3 pressWorldPoint(plat::Engine& engine, const plat::Camera* cam);

} // namespace game
