/*
 * Draws a named picture centred in a quad with its aspect kept, and writes debug names over quads.
 * Both start from the quad's size in screen pixels: draw() uses it to request a texture, then has
 * fitted() shrink the quad to the aspect of what came back, while debugName() uses it to choose a
 * text height. Nothing is stored between calls.
 */
#include "platform/render/PictureDrawing.h"

#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr float kMaxNamePixels = 16.0f;
constexpr float kMinNamePixels = 7.0f;

Color nameColorOn(Color under) {
    const float luminance = 0.299f * under.r + 0.587f * under.g + 0.114f * under.b;
    return luminance > 0.5f ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
}

// Measures the two edges that meet at the first corner, so a turned quad gives its side lengths
// and not its upright bounding box.
glm::vec2 screenSize(const RenderContext& ctx, std::span<const glm::vec3, 4> q) {
    const glm::vec2 s0 = ctx.toScreen(q[0]);
    return {glm::length(ctx.toScreen(q[1]) - s0), glm::length(ctx.toScreen(q[3]) - s0)};
}
} // namespace

std::array<glm::vec3, 4> PictureDrawing::fitted(const RenderContext& ctx, std::span<const glm::vec3, 4> q,
                                                glm::vec2 pictureSize) {
    const glm::vec2 box = screenSize(ctx, q);
    glm::vec2 part{1.0f, 1.0f}; // of the quad's sides
    // A square picture in a 200x100 box has aspects 1 and 2, so part.x becomes 0.5 and a quarter
    // of the width stays free on each side. A side of zero skips the divisions and keeps the whole
    // quad.
    if (box.x > 0.0f && box.y > 0.0f && pictureSize.x > 0.0f && pictureSize.y > 0.0f) {
        const float boxAspect = box.x / box.y;
        const float picAspect = pictureSize.x / pictureSize.y;
        if (boxAspect > picAspect) {
            part.x = picAspect / boxAspect;
        } else {
            part.y = boxAspect / picAspect;
        }
    }
    // Working along the quad's own edges carries turns and flips over to the result. q[2] is not
    // read, so the quad is taken to be a parallelogram.
    const glm::vec3 u = q[1] - q[0];
    const glm::vec3 v = q[3] - q[0];
    const glm::vec3 o = q[0] + u * ((1.0f - part.x) * 0.5f) + v * ((1.0f - part.y) * 0.5f);
    return {o, o + u * part.x, o + u * part.x + v * part.y, o + v * part.y};
}

bool PictureDrawing::draw(RenderContext& ctx, std::string_view picture, std::span<const glm::vec3, 4> quad,
                          Color tint) {
    if (picture.empty()) {
        return false;
    }
    const PictureTexture t = ctx.picture(picture, screenSize(ctx, quad));
    if (!t) {
        return false;
    }
    // A fully transparent tint draws nothing but still returns true, so the caller does not put
    // its box there.
    if (tint.a > 0.0f) {
        const auto part = fitted(ctx, quad, glm::vec2(t.size));
        ctx.drawTexture(t.texture, std::span<const glm::vec3, 4>(part), tint);
    }
    return true;
}

void PictureDrawing::debugName(RenderContext& ctx, std::string_view name, std::span<const glm::vec3, 4> q,
                               Color under, bool opaqueUnder) {
    if (name.empty() || !ctx.debugView()) {
        return;
    }
    const float ppu = ctx.pixelsPerUnit();
    const glm::vec2 box = screenSize(ctx, q);
    // Half the height at most, so a box under 14 pixels high gets no name.
    float px = std::min(kMaxNamePixels, box.y * 0.5f);
    if (px < kMinNamePixels) {
        return;
    }
    const float room = box.x - 4.0f;
    // Labels are measured in world units, hence the division by ppu and the multiplication back to
    // pixels.
    const float textPx = ctx.labelWidth(name, px / ppu) * ppu;
    if (textPx > room) {
        // With 80 pixels of room, a 100 pixel name at 16 shrinks to 12.8; a 200 pixel one would
        // need 6.4 and is left out.
        px *= room / std::max(textPx, 1.0f);
        if (px < kMinNamePixels) {
            return;
        }
    }
    const glm::vec3 centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
    // On an opaque upright rectangle the name's box lies on the fill alone.
    const glm::vec2 s0 = ctx.toScreen(q[0]);
    const glm::vec2 s1 = ctx.toScreen(q[1]);
    const glm::vec2 s2 = ctx.toScreen(q[2]);
    // A level bottom edge and a vertical right edge, to within a hundredth of a pixel.
    const bool upright = std::abs(s0.y - s1.y) < 0.01f && std::abs(s1.x - s2.x) < 0.01f;
    const Color ink = nameColorOn(under);
    if (opaqueUnder && under.a >= 1.0f && upright) {
        ctx.drawLabelOn(name, centre, px / ppu, ink, under);
    } else {
        ctx.drawLabel(name, centre, px / ppu, ink);
    }
}

} // namespace plat
