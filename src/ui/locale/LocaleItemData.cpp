#include "ui/locale/LocaleItemData.h"

#include <fmt/format.h>

namespace game {

LocaleItemData::LocaleItemData(std::string code, std::string name, int idx, std::string localizedName)
    : localeName(std::move(name)), localeNameLocalized(std::move(localizedName)), localeCode(std::move(code)),
      index(idx) {}

std::string LocaleItemData::toString() const {
    return fmt::format("Locale: {0}, code: {1}, index: {2}", localeName, localeCode, index);
}

} // namespace game
