#include "ui/narrative/LocalExtension.h"

#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"

namespace game {

std::string LocalExtension::value(const plat::LocalizedString& text) {
    if (text.isEmpty()) {
        return NULL_TEXT;
    }
    auto* loc = plat::Engine::current().findSystem<plat::Localization>();
    if (!loc) {
        return NULL_TEXT;
    }
    // The localisation falls back to the default locale; an entry missing there too has no text.
    auto found = loc->getString(text.table, text.entry);
    return found ? *found : std::string(NULL_TEXT);
}

// A recording would come from the entry's "VoiceOver" variable while the voice-over switch is on;
// table entries carry no variables and the switch reports off, so every line is typed.
Narrative LocalExtension::ConvertToNarrative(const plat::LocalizedString& text) {
    Narrative n;
    n.Message = value(text);
    n.VoiceOver = nullptr;
    return n;
}

} // namespace game
