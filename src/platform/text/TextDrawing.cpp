#include "platform/text/TextDrawing.h"

#include "platform/render/RenderContext.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf16.h"

#include <array>

namespace plat {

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
    const TextTexture tex = TextSystem::of(engine).renderer().textureFor(l, maxVisible, ctx.backend());
    if (tex.id == 0) {
        return;
    }
    const glm::vec2 o = tex.origin;
    const glm::vec2 s(tex.size);
    const std::array<glm::vec3, 4> quad = {toTarget({o.x, o.y + s.y}), toTarget({o.x + s.x, o.y + s.y}),
                                           toTarget({o.x + s.x, o.y}), toTarget(o)};
    ctx.drawTexture(tex.id, quad, tint);
}

} // namespace plat
