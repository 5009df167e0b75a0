#pragma once

#include "platform/tween/PathType.h"

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace plat {

// The geometry of a path tween, walked by distance so the speed along it is even. Waypoint 0 is
// the start; the curve passes exactly through every waypoint.
class Path {
public:
    // points[0] is the start. Empty when the points do not make a path (fewer than two, a Bezier
    // list not in threes, or a non-finite value). resolution: samples per segment for the length.
    static std::optional<Path> make(PathType type, std::vector<glm::vec3> points, int resolution = 10);

    float length() const { return length_; }
    std::size_t waypointCount() const { return waypoints_.size(); }
    glm::vec3 waypoint(std::size_t i) const { return waypoints_.at(i); }
    // The fraction of the length at which waypoint i is reached.
    float waypointFraction(std::size_t i) const;
    // The point at a fraction of the length (clamped to 0..1).
    glm::vec3 pointAt(float fraction) const;

private:
    Path() = default;
    glm::vec3 segmentPoint(std::size_t segment, float u) const;

    PathType type_ = PathType::CatmullRom;
    std::vector<glm::vec3> points_;    // as given
    std::vector<glm::vec3> waypoints_; // the points the curve passes through
    int samples_ = 10;
    std::vector<float> distance_; // cumulative length at every sample, segment by segment
    float length_ = 0.0f;
};

} // namespace plat
