#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat {
class Localization;
}

namespace game {

// One language the game offers, as the language dialog lists it.
class LocaleItemData {
public:
    std::string localeName;          // the language's name in that language
    std::string localeNameLocalized; // the display name of the localisation settings
    std::string localeCode;
    int index = 0;
    // What a carousel cell runs when tapped; it travels with the data into the cell.
    std::function<void(LocaleItemData&)> OnClickedAction;

    LocaleItemData(std::string code, std::string name, int index, std::string localizedName);
    // Every locale the localisation offers, in its order.
    static std::vector<LocaleItemData> available(const plat::Localization& localization);
    // "Locale: Deutsch, code: de, index: 2".
    std::string toString() const;
};

} // namespace game
