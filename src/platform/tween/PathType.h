#pragma once

namespace plat {

// CatmullRom: a smooth curve through every point. CubicBezier: after the start, points come in
// threes (first control, second control, end of the segment).
enum class PathType { CatmullRom, CubicBezier };

} // namespace plat
