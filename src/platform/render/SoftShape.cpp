/*
 * Draws an ellipse as four nested 32-sided polygons, blended from the faint rim to the solid core.
 * Each draw first tries a texture holding the finished blend, which paint fills for one colour and
 * pixel size. When the shape is turned or mirrored on the screen, or no texture is to be had, the
 * polygons are drawn directly. Both ways read the same ring tables and segment count, so a change
 * there alters both alike.
 */
#include "platform/render/SoftShape.h"

#include "platform/log/Log.h"
#include "platform/render/QuadMath.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <string>
#include <vector>

namespace plat {

namespace {
constexpr int kSegments = 32;
// From the rim inwards: each ring a little smaller, faint ones first, the core opaque.
constexpr std::array<float, 4> kRingScale = {1.0f, 0.96f, 0.92f, 0.88f};
// Paired by index with kRingScale. For an opaque colour the blended cover grows inwards as 0.25,
// 0.51, 0.76 and 1, since each ring also lies over the wider ones.
constexpr std::array<float, 4> kRingAlpha = {0.25f, 0.35f, 0.5f, 1.0f};
} // namespace

// A colour turned away leaves the former one in place. Finite values outside 0..1 are accepted
// here and clamped in paint.
void SoftShape::setColor(Color c) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        Log::warn("RENDER", "soft shape colour of '{}' turned away", gameObject().name());
        return;
    }
    color_ = c;
}

// Zero is accepted and makes draw return early.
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
    const glm::vec2 h = size_ * 0.5f;
    const auto corners = QuadMath::worldCorners(t, -h, h);
    if (drawPainted(ctx, corners)) {
        return;
    }
    std::array<glm::vec3, kSegments> pts;
    for (std::size_t ring = 0; ring < kRingScale.size(); ++ring) {
        // The rings are scaled in local space and then transformed, so they follow the object's
        // rotation and scale.
        const glm::vec2 half = size_ * 0.5f * kRingScale[ring];
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            pts[static_cast<std::size_t>(i)] =
                t.transformPoint({half.x * std::cos(a), half.y * std::sin(a), 0.0f});
        }
        ctx.fillPolygon(pts, color_.withAlpha(color_.a * kRingAlpha[ring]));
    }
}

// Returns false before anything is drawn, so the caller can go on to the polygons without drawing
// the shape twice.
bool SoftShape::drawPainted(RenderContext& ctx, std::span<const glm::vec3, 4> corners) const {
    const glm::vec2 s0 = ctx.toScreen(corners[0]);
    const glm::vec2 s1 = ctx.toScreen(corners[1]);
    const glm::vec2 s2 = ctx.toScreen(corners[2]);
    const glm::vec2 s3 = ctx.toScreen(corners[3]);
    // Only upright and unmirrored on the screen: a turned one keeps its polygons.
    const bool upright =
        std::abs(s0.y - s1.y) < 0.01f && std::abs(s1.x - s2.x) < 0.01f && s1.x > s0.x && s2.y > s1.y;
    if (!upright) {
        return false;
    }
    const glm::vec2 lo = glm::min(glm::min(s0, s1), glm::min(s2, s3));
    const glm::vec2 hi = glm::max(glm::max(s0, s1), glm::max(s2, s3));
    const glm::ivec2 px(glm::round(hi - lo));
    const Color c = color_;
    // The colour, alpha included, is part of the texture, so it has to be part of the key. Colours
    // equal to four decimals give the same key.
    const std::string key = fmt::format("soft {:.4f},{:.4f},{:.4f},{:.4f}", c.r, c.g, c.b, c.a);
    const PictureTexture tex =
        ctx.painted(key, px, [c](std::span<std::uint32_t> rgba, glm::ivec2 size) { paint(rgba, size, c); });
    if (!tex) {
        return false;
    }
    // White, because the texels already carry the colour and its alpha; tinting by color_ would
    // apply them twice.
    ctx.drawTexture(tex.texture, corners, Color::white());
    return true;
}

// Needs rgba to hold at least size.x * size.y pixels, row after row.
void SoftShape::paint(std::span<std::uint32_t> rgba, glm::ivec2 size, Color c) {
    // The rings as the polygons would cover them (pixels whose centres lie inside), each blended
    // over the ones before: one colour, so only coverage adds up.
    const glm::vec2 centre = glm::vec2(size) * 0.5f;
    std::vector<float> cover(rgba.size(), 0.0f);
    std::array<glm::vec2, kSegments> pts;
    for (std::size_t ring = 0; ring < kRingScale.size(); ++ring) {
        const glm::vec2 half = glm::vec2(size) * 0.5f * kRingScale[ring];
        for (int i = 0; i < kSegments; ++i) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
            pts[static_cast<std::size_t>(i)] = centre + glm::vec2(half.x * std::cos(a), half.y * std::sin(a));
        }
        const float alpha = std::clamp(c.a * kRingAlpha[ring], 0.0f, 1.0f);
        for (int y = 0; y < size.y; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            float xl = INFINITY;
            float xr = -INFINITY;
            for (std::size_t k = 0; k < pts.size(); ++k) {
                const glm::vec2 a = pts[k];
                const glm::vec2 b = pts[(k + 1) % pts.size()];
                // The half-open test counts a corner lying exactly on the row's centre line to one
                // side only. It also skips level edges, so the division below never has a zero
                // divisor.
                if ((a.y <= yc) != (b.y <= yc)) {
                    const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                    xl = std::min(xl, x);
                    xr = std::max(xr, x);
                }
            }
            if (!(xr > xl)) {
                continue; // the ring does not reach this row
            }
            // A pixel belongs to the ring when its centre is in [xl, xr). With xl = 2.3 and xr =
            // 5.6 this gives x0 = 2 and x1 = 6, so pixels 2 to 5, whose centres run from 2.5 to
            // 5.5.
            const int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
            const int x1 = std::min(size.x, static_cast<int>(std::ceil(xr - 0.5f)));
            for (int x = x0; x < x1; ++x) {
                float& cv = cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                                  static_cast<std::size_t>(x)];
                cv = alpha + cv * (1.0f - alpha);
            }
        }
    }
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Red sits in the lowest byte and alpha in the highest. The colour is not multiplied by the
    // cover; pixels no ring reaches become 0.
    const std::uint32_t rgb = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16;
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        rgba[i] = cover[i] > 0.0f ? rgb | byte(cover[i]) << 24 : 0u;
    }
}

// The outermost ring has scale 1, so the full rectangle's corners enclose every ring.
Bounds SoftShape::bounds() const {
    const glm::vec2 h = size_ * 0.5f;
    const auto q = QuadMath::worldCorners(transform(), -h, h);
    return QuadMath::boundsOf(q);
}

} // namespace plat
