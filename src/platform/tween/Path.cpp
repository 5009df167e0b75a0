/*
 * Turns a list of points into a curve that is read by distance. make checks the points, picks the
 * waypoints and samples every segment through segmentPoint into a table of running lengths, which
 * pointAt and waypointFraction then search or index. The table holds a leading 0 and then samples_
 * entries per segment, and the index arithmetic of both readers depends on that layout.
 */
#include "platform/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace plat {

std::optional<Path> Path::make(PathType type, std::vector<glm::vec3> points, int resolution) {
    if (points.size() < 2) {
        return std::nullopt;
    }
    for (const glm::vec3& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return std::nullopt;
        }
    }
    Path path;
    path.type_ = type;
    if (type == PathType::CubicBezier) {
        // Seven points give 6 % 3 == 0: two segments with waypoints 0, 3 and 6. The shortest
        // Bezier path therefore has four points.
        if ((points.size() - 1) % 3 != 0) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < points.size(); i += 3) {
            path.waypoints_.push_back(points[i]);
        }
    } else {
        path.waypoints_ = points;
    }
    // Must come after the waypoints are copied out and before the sampling below, because
    // segmentPoint reads points_ for Bezier paths.
    path.points_ = std::move(points);
    path.samples_ = std::clamp(resolution, 4, 200);
    const std::size_t segments = path.waypoints_.size() - 1;
    path.distance_.reserve(segments * path.samples_ + 1);
    path.distance_.push_back(0.0f);
    glm::vec3 prev = path.waypoints_.front();
    float total = 0.0f;
    for (std::size_t s = 0; s < segments; ++s) {
        // Starts at 1 because u = 0 is the end of the segment before. Two segments of 10 samples
        // give 21 entries. The lengths are sums of chords, so a bent curve measures slightly
        // short.
        for (int k = 1; k <= path.samples_; ++k) {
            const glm::vec3 p = path.segmentPoint(s, static_cast<float>(k) / path.samples_);
            total += glm::length(p - prev);
            path.distance_.push_back(total);
            prev = p;
        }
    }
    path.length_ = total;
    return path;
}

glm::vec3 Path::segmentPoint(std::size_t s, float u) const {
    if (type_ == PathType::CubicBezier) {
        const glm::vec3& p0 = points_[s * 3];
        const glm::vec3& c1 = points_[s * 3 + 1];
        const glm::vec3& c2 = points_[s * 3 + 2];
        const glm::vec3& p1 = points_[s * 3 + 3];
        const float v = 1.0f - u;
        return v * v * v * p0 + 3.0f * v * v * u * c1 + 3.0f * v * u * u * c2 + u * u * u * p1;
    }
    const std::size_t n = waypoints_.size();
    const glm::vec3& p1 = waypoints_[s];
    const glm::vec3& p2 = waypoints_[s + 1];
    if (type_ == PathType::Linear) {
        return p1 + (p2 - p1) * u;
    }
    // Mirrored end controls keep the ends from curling.
    const glm::vec3 p0 = s > 0 ? waypoints_[s - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = s + 2 < n ? waypoints_[s + 2] : 2.0f * p2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1. The slope at p1 is (p2 - p0) / 2, the same as the
    // previous segment has at its end, so the joint shows no corner.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

float Path::waypointFraction(std::size_t i) const {
    // With no length to divide by, the waypoints are spread evenly by index: the middle one of
    // three gets 0.5.
    if (length_ <= 0.0f) {
        return waypoints_.size() > 1 ? static_cast<float>(i) / static_cast<float>(waypoints_.size() - 1)
                                     : 0.0f;
    }
    // Entry i * samples_ is the distance at waypoint i; an index past the last waypoint is held at
    // the end and gives 1.
    const std::size_t idx = std::min(i * samples_, distance_.size() - 1);
    return distance_[idx] / length_;
}

glm::vec3 Path::pointAt(float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const std::size_t segments = waypoints_.size() - 1;
    if (length_ <= 0.0f) {
        return waypoints_.front();
    }
    if (fraction >= 1.0f) {
        return waypoints_.back();
    }
    const float d = fraction * length_;
    // For a linear path through x = 0, 10, 40 with 10 samples, fraction 0.5 gives d = 20, between
    // entries 13 (19) and 14 (22). Local is 1/3, the segment is 1, u is 0.333 and the point is x =
    // 20. Searching for an entry greater than d skips repeated distances, left by samples that
    // coincide.
    auto it = std::upper_bound(distance_.begin(), distance_.end(), d);
    std::size_t hi = static_cast<std::size_t>(it - distance_.begin());
    hi = std::clamp<std::size_t>(hi, 1, distance_.size() - 1);
    const std::size_t lo = hi - 1;
    const float span = distance_[hi] - distance_[lo];
    const float local = span > 0.0f ? (d - distance_[lo]) / span : 0.0f;
    const std::size_t segment = std::min(lo / samples_, segments - 1);
    const float u = (static_cast<float>(lo - segment * samples_) + local) / samples_;
    return segmentPoint(segment, std::clamp(u, 0.0f, 1.0f));
}

} // namespace plat
