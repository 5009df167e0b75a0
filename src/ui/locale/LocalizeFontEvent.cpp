/*
 * Gives a text the font entered for the language in force. onCreated subscribes to language
 * changes and applies the current language at once if the localisation is ready; onDestroyed takes
 * the subscription back through token_, where 0 stands for none.
 */
#include "ui/locale/LocalizeFontEvent.h"

#include "platform/locale/LocaleInfo.h"
#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void LocalizeFontEvent::onCreated() {
    if (!text) {
        text = gameObject().getComponent<plat::Text>();
    }
    auto* loc = engine().findSystem<plat::Localization>();
    if (!loc) {
        return;
    }
    plat::Handle<LocalizeFontEvent> self(this);
    token_ = loc->localeChanged.add([self](const plat::LocaleInfo& info) {
        if (LocalizeFontEvent* f = self.get()) {
            f->apply(info.code);
        }
    });
    if (loc->isInitialized()) {
        apply(loc->selectedLocale().code);
    }
}

void LocalizeFontEvent::onDestroyed() {
    if (token_ != 0) {
        if (auto* loc = engine().findSystem<plat::Localization>()) {
            loc->localeChanged.remove(token_);
        }
        token_ = 0;
    }
}

void LocalizeFontEvent::apply(const std::string& localeCode) {
    auto it = fontReference.find(localeCode);
    if (it == fontReference.end()) {
        // The exact code has priority; falling back to the language lets one entry serve several
        // regional codes.
        it = fontReference.find(plat::LocaleInfo::languageOf(localeCode));
    }
    if (it == fontReference.end()) {
        return;
    }
    // Listeners hear of the font before the text changes, and also when there is no text.
    OnUpdateAsset.invoke(it->second);
    if (plat::Text* t = text.get()) {
        t->setFont(it->second);
    }
}

} // namespace game
