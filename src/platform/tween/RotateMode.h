#pragma once

namespace plat {

// Shortest: each Euler angle turns the short way (at most 180 degrees). Beyond360: the angles
// run from the current ones to the target as given, so 720 turns twice.
enum class RotateMode { Shortest, Beyond360 };

} // namespace plat
