/*
 * Writes a localised string into the text on the same object when the localisation reports a
 * locale in force. onCreated only subscribes; refresh does the lookup and the writing, and
 * onDestroyed removes the listener by its token.
 */
#include "ui/locale/LocalizedText.h"

#include "platform/locale/Localization.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace game {

void LocalizedText::onCreated() {
    if (auto* loc = engine().findSystem<plat::Localization>()) {
        plat::Handle<LocalizedText> self(this);
        token_ = loc->localeInForce.add([self](const plat::LocaleInfo&) {
            if (LocalizedText* t = self.get()) {
                t->refresh();
            }
        });
    }
}

void LocalizedText::onDestroyed() {
    if (token_ != 0) {
        if (auto* loc = engine().findSystem<plat::Localization>()) {
            loc->localeInForce.remove(token_);
        }
        token_ = 0;
    }
}

void LocalizedText::refresh() {
    plat::Text* text = gameObject().getComponent<plat::Text>();
    if (!text) {
        return;
    }
    auto* loc = engine().findSystem<plat::Localization>();
    // No localisation, one not yet initialised and a missing entry all end the same way: the text
    // shows english.
    auto found = loc && loc->isInitialized() ? loc->getString(table, entry) : std::nullopt;
    text->setText(found ? *found : english);
}

} // namespace game
