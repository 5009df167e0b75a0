#include "core/texts/LocalExtension.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"

#include <memory>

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

// While the voice-over switch is on, a line whose entry has a recording in the sound manifest
// ("vo_" + entry; a placeholder without a file is silent for its listed length) is voiced. The
// switch reports off, so every line is typed.
Narrative LocalExtension::ConvertToNarrative(const plat::LocalizedString& text) {
    Narrative n;
    n.Message = value(text);
    if (!text.isEmpty() && SoundManager::shared().IsVoiceOverOn()) {
        auto* audio = plat::Engine::current().findSystem<plat::AudioSystem>();
        const std::string clip = std::string(VOICE_OVER_PREFIX) + text.entry;
        if (audio && audio->knowsClip(clip)) {
            n.VoiceOver = std::make_shared<const VoiceOverSound>(VoiceOverSound{audio->clip(clip), 1.0f});
        }
    }
    return n;
}

} // namespace game
