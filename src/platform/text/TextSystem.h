#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRenderer.h"

#include <string>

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

    // The interface's language: texts in the default font take the language's font, and texts
    // that follow the language's direction run right to left for a right-to-left language.
    void setLanguage(const std::string& code);
    const std::string& language() const { return language_; }
    const std::string& languageFont() const { return languageFont_; }
    bool languageIsRightToLeft() const { return rightToLeft_; }
    // The settings as the language has them drawn.
    TextSettings inLanguage(TextSettings settings, bool followDirection) const;

private:
    FontLibrary fonts_;
    TextRenderer renderer_;
    std::string language_;
    std::string languageFont_ = FontLibrary::kDefaultFont;
    bool rightToLeft_ = false;
};

} // namespace plat
