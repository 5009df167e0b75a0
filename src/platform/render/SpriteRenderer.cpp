/*
 * Draws a sprite as the first of three things that works: its image file, its picture, or an
 * outlined box. draw computes the world corners and hands them to drawAt, which also takes corners
 * from elsewhere. Colours pass through the material last, after sprite and renderer colours are
 * combined. Setters turn bad values away and keep the former ones, so drawing does not check them
 * again.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/Finite.h"
#include "platform/render/PictureDrawing.h"
#include "platform/render/QuadMath.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
Color darker(Color c) {
    return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, c.a};
}
} // namespace

// An empty optional passes the check and clears the sprite.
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

Color SpriteRenderer::pictureTint() const {
    const float alpha = sprite_ ? sprite_->color.a : 1.0f;
    return material_.apply(color_.withAlpha(color_.a * alpha));
}

std::array<glm::vec3, 4> SpriteRenderer::worldCorners() const {
    if (!sprite_) {
        // All four corners meet at the object's position, so bounds shrinks to a point there.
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
    if (sprite_) {
        drawAt(ctx, worldCorners(), 1.0f);
    }
}

void SpriteRenderer::drawAt(RenderContext& ctx, const std::array<glm::vec3, 4>& corners, float alpha) {
    if (!sprite_) {
        return;
    }
    const std::span<const glm::vec3, 4> quad(corners);
    Color fill = finalColor();
    fill.a *= alpha;
    if (!sprite_->imagePath.empty()) {
        // A path that yields no texture falls through to the picture and then the box.
        if (TextureId tex = ctx.imageTexture(sprite_->imagePath)) {
            // Flipped corners already mirror the picture.
            if (fill.a > 0.0f) {
                ctx.drawTexture(tex, quad, fill);
            }
            // Outside the alpha test, so the name call is made for a fully transparent image too.
            PictureDrawing::debugName(ctx, sprite_->name, quad, fill, false);
            return;
        }
    }
    // The picture leaves out the sprite's red, green and blue, unlike the image above, which is
    // tinted by fill.
    Color tint = pictureTint();
    tint.a *= alpha;
    if (PictureDrawing::draw(ctx, sprite_->picture, quad, tint)) {
        PictureDrawing::debugName(ctx, sprite_->name, quad, Color::white(), false);
        return;
    }
    if (fill.a <= 0.0f) {
        return;
    }
    ctx.fillPolygon(corners, fill);
    // Corners are in world units, so 1 / ppu is one pixel: at 50 pixels per unit, 0.02.
    const float ppu = ctx.pixelsPerUnit();
    ctx.drawPolyline(corners, true, 1.0f / ppu, 1.0f / ppu, darker(fill), darker(fill));
    PictureDrawing::debugName(ctx, sprite_->name, quad, fill, true);
}

} // namespace plat
