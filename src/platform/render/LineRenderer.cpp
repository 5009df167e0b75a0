/*
 * Keeps a list of points with a colour and width for each end, and draws them as one polyline. The
 * setters check their input and keep the old value when they refuse it, so drawing works on finite
 * numbers without checking again. Drawing and bounds both take their points from worldPoints, so
 * they agree on where the line is.
 */
#include "platform/render/LineRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/Finite.h"
#include "platform/render/QuadMath.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
bool finite(Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
bool validWidth(float w) {
    return std::isfinite(w) && w >= 0.0f;
}
} // namespace

void LineRenderer::setPositionCount(int count) {
    if (count < 0) {
        Log::warn("RENDER", "line position count {} turned away", count);
        return;
    }
    // Shrinking drops points from the end; growing keeps the existing ones and adds zeros, which
    // count as real points of the line until they are set.
    points_.resize(static_cast<std::size_t>(count), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::position(int index) const {
    // An index out of range quietly reads as the zero point, whereas setPosition logs it.
    if (index < 0 || index >= positionCount()) {
        return glm::vec3(0.0f);
    }
    return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPosition(int index, glm::vec3 point) {
    // This cannot append: the count has to be raised first with setPositionCount or setPositions.
    if (index < 0 || index >= positionCount() || !Finite::check(point)) {
        Log::warn("RENDER", "line point {} ({} points) turned away", index, points_.size());
        return;
    }
    points_[static_cast<std::size_t>(index)] = point;
}

void LineRenderer::setPositions(std::vector<glm::vec3> points) {
    // The whole list is checked before it is stored, so one bad point leaves the previous line
    // intact.
    for (const glm::vec3& p : points) {
        if (!Finite::check(p)) {
            Log::warn("RENDER", "line points with NaN or infinities turned away");
            return;
        }
    }
    points_ = std::move(points);
}

void LineRenderer::setStartColor(Color c) {
    if (finite(c)) {
        startColor_ = c;
    } else {
        Log::warn("RENDER", "line start colour turned away");
    }
}

void LineRenderer::setEndColor(Color c) {
    if (finite(c)) {
        endColor_ = c;
    } else {
        Log::warn("RENDER", "line end colour turned away");
    }
}

void LineRenderer::setStartWidth(float w) {
    if (validWidth(w)) {
        startWidth_ = w;
    } else {
        Log::warn("RENDER", "line start width {} turned away", w);
    }
}

void LineRenderer::setEndWidth(float w) {
    if (validWidth(w)) {
        endWidth_ = w;
    } else {
        Log::warn("RENDER", "line end width {} turned away", w);
    }
}

std::vector<glm::vec3> LineRenderer::worldPoints() const {
    // Local points are transformed again on each call, so the line follows its object without the
    // stored points changing.
    if (useWorldSpace_) {
        return points_;
    }
    std::vector<glm::vec3> out;
    out.reserve(points_.size());
    for (const glm::vec3& p : points_) {
        out.push_back(transform().transformPoint(p));
    }
    return out;
}

void LineRenderer::draw(RenderContext& ctx) {
    // A single point has no segment to draw, though bounds still reports a box for it.
    if (points_.size() < 2) {
        return;
    }
    const auto pts = worldPoints();
    ctx.drawPolyline(pts, loop_, startWidth_, endWidth_, material_.apply(startColor_),
                     material_.apply(endColor_));
}

Bounds LineRenderer::bounds() const {
    const auto pts = worldPoints();
    // Without points the box shrinks to the object's position, and boundsOf is not asked about an
    // empty list.
    if (pts.empty()) {
        return {transform().position(), glm::vec3(0.0f)};
    }
    Bounds b = QuadMath::boundsOf(pts);
    // The line reaches half its width to either side of its points, so the wider end sets the
    // margin: widths 0.2 and 0.6 add 0.3 in x and y. Depth is not widened.
    const float half = std::max(startWidth_, endWidth_) * 0.5f;
    b.extents += glm::vec3(half, half, 0.0f);
    return b;
}

} // namespace plat
