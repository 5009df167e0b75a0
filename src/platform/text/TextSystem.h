#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRenderer.h"

namespace plat {

class Engine;

// The engine's fonts and text texture cache, shared by every text component.
class TextSystem : public EngineSystem {
public:
    // The engine's text system, installed on first use.
    static TextSystem& of(Engine& engine);

    FontLibrary& fonts() { return fonts_; }
    TextRenderer& renderer() { return renderer_; }
    TextLayout layout(const TextSettings& settings) { return TextLayout::build(settings, fonts_); }

private:
    FontLibrary fonts_;
    TextRenderer renderer_;
};

} // namespace plat
