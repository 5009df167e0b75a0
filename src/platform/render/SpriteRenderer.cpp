#include "platform/render/SpriteRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/Finite.h"
#include "platform/render/QuadMath.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr float kMaxLabelPixels = 16.0f;
constexpr float kMinLabelPixels = 7.0f;

Color darker(Color c) {
    return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, c.a};
}

Color labelColorOn(Color fill) {
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 0.5f ? Color{0, 0, 0, fill.a} : Color{1, 1, 1, fill.a};
}
} // namespace

void SpriteRenderer::setSprite(std::optional<Sprite> sprite) {
    if (sprite && !sprite->valid()) {
        Log::warn("RENDER", "sprite '{}' with a bad size, pivot or pixels per unit turned away",
                  sprite->name);
        return;
    }
    sprite_ = std::move(sprite);
}

void SpriteRenderer::setColor(Color c) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        Log::warn("RENDER", "sprite colour ({}, {}, {}, {}) turned away", c.r, c.g, c.b, c.a);
        return;
    }
    color_ = c;
}

Color SpriteRenderer::finalColor() const {
    const Color base = sprite_ ? sprite_->color * color_ : color_;
    return material_.apply(base);
}

std::array<glm::vec3, 4> SpriteRenderer::worldCorners() const {
    if (!sprite_) {
        const glm::vec3 p = transform().position();
        return {p, p, p, p};
    }
    const glm::vec2 size = sprite_->worldSize();
    glm::vec2 lo = -sprite_->pivot * size;
    glm::vec2 hi = lo + size;
    // Flips mirror around the pivot, the local origin.
    if (flipX_) {
        lo.x = -lo.x;
        hi.x = -hi.x;
    }
    if (flipY_) {
        lo.y = -lo.y;
        hi.y = -hi.y;
    }
    return QuadMath::worldCorners(transform(), lo, hi);
}

Bounds SpriteRenderer::bounds() const {
    const auto corners = worldCorners();
    return QuadMath::boundsOf(corners);
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!sprite_) {
        return;
    }
    const auto corners = worldCorners();
    const Color fill = finalColor();
    if (fill.a <= 0.0f) {
        return;
    }
    if (!sprite_->imagePath.empty()) {
        if (TextureId tex = ctx.imageTexture(sprite_->imagePath)) {
            // Flipped corners already mirror the picture.
            ctx.drawTexture(tex, std::span<const glm::vec3, 4>(corners), fill);
            return;
        }
    }
    ctx.fillPolygon(corners, fill);
    const float ppu = ctx.pixelsPerUnit();
    ctx.drawPolyline(corners, true, 1.0f / ppu, 1.0f / ppu, darker(fill), darker(fill));

    if (sprite_->name.empty()) {
        return;
    }
    const glm::vec2 s0 = ctx.toScreen(corners[0]);
    const float widthPx = glm::length(ctx.toScreen(corners[1]) - s0);
    const float heightPx = glm::length(ctx.toScreen(corners[3]) - s0);
    float labelPx = std::min(kMaxLabelPixels, heightPx * 0.5f);
    if (labelPx < kMinLabelPixels) {
        return;
    }
    const float room = widthPx - 4.0f;
    const float textPx = ctx.labelWidth(sprite_->name, labelPx / ppu) * ppu;
    if (textPx > room) {
        labelPx *= room / std::max(textPx, 1.0f);
        if (labelPx < kMinLabelPixels) {
            return;
        }
    }
    const glm::vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // On an opaque upright rectangle the label's box lies on the fill alone.
    const glm::vec2 s1 = ctx.toScreen(corners[1]);
    const glm::vec2 s2 = ctx.toScreen(corners[2]);
    const bool upright = std::abs(s0.y - s1.y) < 0.01f && std::abs(s1.x - s2.x) < 0.01f;
    if (fill.a >= 1.0f && upright) {
        ctx.drawLabelOn(sprite_->name, centre, labelPx / ppu, labelColorOn(fill), fill);
    } else {
        ctx.drawLabel(sprite_->name, centre, labelPx / ppu, labelColorOn(fill));
    }
}

} // namespace plat
