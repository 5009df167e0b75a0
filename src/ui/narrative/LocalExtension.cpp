#include "ui/narrative/LocalExtension.h"

#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "ui/narrative/LocationTextsData.h"

namespace game {

std::string LocalExtension::value(const plat::LocalizedString& text) {
    if (text.isEmpty()) {
        return NULL_TEXT;
    }
    auto* loc = plat::Engine::current().findSystem<plat::Localization>();
    if (!loc) {
        return NULL_TEXT;
    }
    auto found = loc->getString(text.table, text.entry);
    return found ? *found : std::string(NULL_TEXT);
}

// Lines are never voiced in this game (the voice-over switch reports off), so no recording is
// attached.
Narrative LocalExtension::ConvertToNarrative(const plat::LocalizedString& text) {
    Narrative n;
    n.Message = value(text);
    return n;
}

std::string HintData::hintText() const {
    return LocalExtension::value(hintTextKey);
}

} // namespace game
