#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>

namespace game {

// A text that takes its own font for each language: when the language changes, the font entered
// for it (by code, else by language) is raised to the scene's listeners and given to the text.
// A language without an entry leaves the font as it is.
class LocalizeFontEvent : public plat::Component {
public:
    using LocalizedFontReference = std::map<std::string, std::string>; // locale code to font name
    using FontAssetEvent = plat::Action<const std::string&>;

    LocalizedFontReference fontReference;
    FontAssetEvent OnUpdateAsset;
    plat::Handle<plat::Text> text; // the text wired to the event; its own when unset

    void onCreated() override;
    void onDestroyed() override;
    void apply(const std::string& localeCode);

private:
    plat::ListenerToken token_ = 0;
};

} // namespace game
