#pragma once

#include "platform/render/Color.h"

#include <functional>
#include <glm/glm.hpp>

namespace plat {

class Engine;
class RenderContext;
class TextLayout;

// Draws a laid-out text through a render context. toTarget maps layout pixels (from the box's
// top left, y down) to the context's space; without any font file each line becomes a plain label
// of labelHeight per layout pixel.
void drawTextLayout(RenderContext& ctx, Engine& engine, const TextLayout& layout, int maxVisible,
                    const std::function<glm::vec3(glm::vec2)>& toTarget, float labelHeightPerPixel,
                    Color labelColor, Color tint);

} // namespace plat
