#include "platform/text/TextDrawing.h"

#include "platform/render/RenderContext.h"
#include "platform/scene/Engine.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf16.h"

#include <array>
#include <cmath>

namespace plat {

namespace {

// Output pixels per layout pixel where the text is drawn: the geometric mean of the two axes, so a
// stretched or turned text is rasterised at about the detail it shows.
float drawnScale(const RenderContext& ctx, const std::function<glm::vec3(glm::vec2)>& toTarget) {
    constexpr float span = 100.0f; // layout pixels, for a measure that rounding does not disturb
    const glm::vec2 o = ctx.toScreen(toTarget({0.0f, 0.0f}));
    const float sx = glm::length(ctx.toScreen(toTarget({span, 0.0f})) - o) / span;
    const float sy = glm::length(ctx.toScreen(toTarget({0.0f, span})) - o) / span;
    const float k = std::sqrt(sx * sy);
    return std::isfinite(k) && k > 0.0f ? k : 1.0f;
}

} // namespace

void drawTextLayout(RenderContext& ctx, Engine& engine, const TextLayout& l, int maxVisible,
                    const std::function<glm::vec3(glm::vec2)>& toTarget, float labelHeightPerPixel,
                    Color labelColor, Color tint) {
    if (!l.hasFonts()) {
        for (const auto& line : l.lines()) {
            ctx.drawLabel(Utf16::substring(l.plainText(), line.firstUnit, line.unitCount),
                          toTarget({line.left + line.width * 0.5f, line.top + line.height * 0.5f}),
                          line.height * labelHeightPerPixel * 0.8f, labelColor);
        }
        return;
    }
    if (maxVisible == 0) {
        return;
    }
    const TextTexture tex = TextSystem::of(engine).renderer().textureFor(
        l, ctx.backend(), engine.time().frameCount(), drawnScale(ctx, toTarget));
    if (tex.id == 0) {
        return;
    }
    const glm::vec2 o = tex.origin;
    const glm::vec2 s = glm::vec2(tex.size) / tex.scale; // in layout pixels
    if (maxVisible < 0 || maxVisible >= l.characterCount()) {
        const std::array<glm::vec3, 4> quad = {toTarget({o.x, o.y + s.y}), toTarget({o.x + s.x, o.y + s.y}),
                                               toTarget({o.x + s.x, o.y}), toTarget(o)};
        ctx.drawTexture(tex.id, quad, tint);
        return;
    }
    // A line being typed: the shown part of the whole line's texture, copied part by part.
    for (const PixelRect& r : TextRenderer::revealed(l, tex, maxVisible)) {
        const glm::vec2 a = o + glm::vec2(r.x, r.y) / tex.scale;
        const glm::vec2 b = a + glm::vec2(r.w, r.h) / tex.scale;
        const std::array<glm::vec3, 4> quad = {toTarget({a.x, b.y}), toTarget({b.x, b.y}),
                                               toTarget({b.x, a.y}), toTarget(a)};
        // uv: v from the bottom of the texture.
        const glm::vec2 texels(tex.size);
        const glm::vec4 uv{
            static_cast<float>(r.x) / texels.x, 1.0f - static_cast<float>(r.y + r.h) / texels.y,
            static_cast<float>(r.x + r.w) / texels.x, 1.0f - static_cast<float>(r.y) / texels.y};
        ctx.drawTexture(tex.id, quad, tint, uv);
    }
}

} // namespace plat
