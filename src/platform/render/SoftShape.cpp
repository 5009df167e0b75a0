#include "platform/render/SoftShape.h"

#include "platform/log/Log.h"
#include "platform/render/QuadMath.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cmath>
#include <numbers>

namespace plat {

namespace {
constexpr int kSegments = 32;
// From the rim inwards: each ring a little smaller, faint ones first, the core opaque.
constexpr std::array<float, 4> kRingScale = {1.0f, 0.96f, 0.92f, 0.88f};
constexpr std::array<float, 4> kRingAlpha = {0.25f, 0.35f, 0.5f, 1.0f};
} // namespace

void SoftShape::setColor(Color c) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        Log::warn("RENDER", "soft shape colour of '{}' turned away", gameObject().name());
        return;
    }
    color_ = c;
}

void SoftShape::setSize(glm::vec2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f) {
        Log::warn("RENDER", "soft shape size of '{}' turned away", gameObject().name());
        return;
    }
    size_ = size;
}

void SoftShape::draw(RenderContext& ctx) {
    if (color_.a <= 0.0f || size_.x <= 0.0f || size_.y <= 0.0f) {
        return;
    }
    const Transform& t = transform();
    std::array<glm::vec3, kSegments> pts;
    for (std::size_t ring = 0; ring < kRingScale.size(); ++ring) {
        const glm::vec2 half = size_ * 0.5f * kRingScale[ring];
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            pts[static_cast<std::size_t>(i)] =
                t.transformPoint({half.x * std::cos(a), half.y * std::sin(a), 0.0f});
        }
        ctx.fillPolygon(pts, color_.withAlpha(color_.a * kRingAlpha[ring]));
    }
}

Bounds SoftShape::bounds() const {
    const glm::vec2 h = size_ * 0.5f;
    const auto q = QuadMath::worldCorners(transform(), -h, h);
    return QuadMath::boundsOf(q);
}

} // namespace plat
