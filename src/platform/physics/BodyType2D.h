#pragma once

namespace plat {

// Dynamic: gravity, forces and push-out. Kinematic: moves only by its velocity or by transform.
// Static: never moved by the world.
enum class BodyType2D { Dynamic, Kinematic, Static };

} // namespace plat
