/*
 * Paints two flat areas of colour with a stepped blend between them, sized afresh from the current
 * camera's view at each draw. Setting the colours and horizon only stores them, after refusing
 * non-finite input as a whole so that the previous values stay. The bounds are made huge so that
 * they do not limit where the backdrop counts as visible.
 */
#include "platform/render/Backdrop.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cmath>

namespace plat {

namespace {
constexpr int kBandSteps = 4;
constexpr float kBandHeight = 0.25f; // world units, above and below the horizon

bool finite(Color c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
} // namespace

void Backdrop::set(Color sky, Color ground, float horizon) {
    if (!finite(sky) || !finite(ground) || !std::isfinite(horizon)) {
        Log::warn("RENDER", "backdrop of '{}' turned away (not finite)", gameObject().name());
        return;
    }
    sky_ = sky;
    ground_ = ground;
    horizon_ = horizon;
}

void Backdrop::draw(RenderContext& ctx) {
    const Camera* cam = ctx.camera();
    if (!cam) {
        return;
    }
    const glm::vec3 lo = cam->viewportToWorldPoint({0, 0, 0});
    const glm::vec3 hi = cam->viewportToWorldPoint({1, 1, 0});
    const float z = transform().position().z;
    auto band = [&](float y0, float y1, Color c) {
        // A horizon outside the view leaves one area without height: if it lies above the view,
        // top equals horizon_ + kBandHeight and the sky is skipped.
        if (y1 <= y0) {
            return;
        }
        const std::array<glm::vec3, 4> q = {glm::vec3{lo.x, y0, z}, glm::vec3{hi.x, y0, z},
                                            glm::vec3{hi.x, y1, z}, glm::vec3{lo.x, y1, z}};
        ctx.fillPolygon(q, c);
    };
    const float top = std::max(hi.y, horizon_ + kBandHeight);
    const float bottom = std::min(lo.y, horizon_ - kBandHeight);
    band(horizon_ + kBandHeight, top, sky_);
    band(bottom, horizon_ - kBandHeight, ground_);
    // The horizon: a few steps from the ground's colour to the sky's.
    const float step = 2.0f * kBandHeight / kBandSteps;
    for (int i = 0; i < kBandSteps; ++i) {
        // Sampled at the middle of each step: t is 0.125, 0.375, 0.625, 0.875, so no step repeats
        // a pure colour.
        const float t = (static_cast<float>(i) + 0.5f) / kBandSteps;
        const float y0 = horizon_ - kBandHeight + step * static_cast<float>(i);
        band(y0, y0 + step, Color::lerp(ground_, sky_, t));
    }
}

Bounds Backdrop::bounds() const {
    // Everywhere it is seen: as wide as any view.
    return {{0.0f, horizon_, transform().position().z}, {1e6f, 1e6f, 0.0f}};
}

} // namespace plat
