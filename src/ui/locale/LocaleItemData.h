#pragma once

#include "platform/scene/Action.h"

#include <string>

namespace game {

// One language the game offers, as the language dialog lists it.
class LocaleItemData {
public:
    std::string localeName;          // the language's name in that language
    std::string localeNameLocalized; // the display name of the localisation settings
    std::string localeCode;
    int index = 0;
    plat::Action<LocaleItemData&> OnClickedAction;

    LocaleItemData(std::string code, std::string name, int index, std::string localizedName);
    // "Locale: Deutsch, code: de, index: 2".
    std::string toString() const;
};

} // namespace game
