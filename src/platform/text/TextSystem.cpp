/*
 * Turns the interface language into a default font and a text direction: setLanguage stores both,
 * and inLanguage applies them to its own copy of a text's settings.
 */
#include "platform/text/TextSystem.h"

#include "platform/locale/LocaleInfo.h"
#include "platform/scene/Engine.h"

namespace plat {

TextSystem& TextSystem::of(Engine& engine) {
    if (auto* s = engine.findSystem<TextSystem>()) {
        return *s;
    }
    return engine.addSystem<TextSystem>();
}

void TextSystem::setLanguage(const std::string& code) {
    language_ = code;
    languageFont_ = fonts_.fontNameForLanguage(LocaleInfo::languageOf(code));
    rightToLeft_ = LocaleInfo::isRightToLeftLanguage(code);
}

TextSettings TextSystem::inLanguage(TextSettings settings, bool followDirection) const {
    if (settings.font == FontLibrary::kDefaultFont) {
        settings.font = languageFont_;
    }
    // The language can only add right-to-left; a text already marked so keeps it.
    settings.rightToLeft = settings.rightToLeft || (followDirection && rightToLeft_);
    return settings;
}

} // namespace plat
