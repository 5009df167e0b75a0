#pragma once

namespace plat {

// CatmullRom: a smooth curve through every point. CubicBezier: after the start, points come in
// threes (first control, second control, end of the segment). Linear: straight segments from
// point to point.
enum class PathType { CatmullRom, CubicBezier, Linear };

} // namespace plat
