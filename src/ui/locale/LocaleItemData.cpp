/*
 * Turns the localisation's locale list into the records the language dialog works with, numbering
 * each by its position.
 */
#include "ui/locale/LocaleItemData.h"

#include "platform/locale/Localization.h"

#include <fmt/format.h>

namespace game {

// The code comes before the name here, unlike in the members; both are strings, so swapped
// arguments would still compile.
LocaleItemData::LocaleItemData(std::string code, std::string name, int idx, std::string localizedName)
    : localeName(std::move(name)), localeNameLocalized(std::move(localizedName)), localeCode(std::move(code)),
      index(idx) {}

std::vector<LocaleItemData> LocaleItemData::available(const plat::Localization& localization) {
    std::vector<LocaleItemData> out;
    const auto& locales = localization.availableLocales();
    for (std::size_t i = 0; i < locales.size(); ++i) {
        // index equals the place in the vector, which LocaleDialog relies on when it looks up a
        // button's language.
        out.emplace_back(locales[i].code, locales[i].nativeName, static_cast<int>(i), locales[i].displayName);
    }
    return out;
}

std::string LocaleItemData::toString() const {
    return fmt::format("Locale: {0}, code: {1}, index: {2}", localeName, localeCode, index);
}

} // namespace game
