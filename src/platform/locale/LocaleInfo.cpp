/*
 * Derives language facts from a locale code: languageOf cuts the code to its lower-case language
 * part, which the right-to-left check compares, while nativeNameOf gives ICU the whole code.
 */
#include "platform/locale/LocaleInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace plat {

std::string LocaleInfo::languageOf(const std::string& code) {
    // Without a separator find_first_of returns npos, so substr keeps the whole code; "AR_EG" is
    // cut to "AR" here and lowered to "ar" below.
    std::string lang = code.substr(0, code.find_first_of("-_.@"));
    std::transform(lang.begin(), lang.end(), lang.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lang;
}

bool LocaleInfo::isRightToLeftLanguage(const std::string& code) {
    static constexpr std::array<const char*, 6> kRtl{"ar", "he", "fa", "ur", "ps", "yi"};
    const std::string lang = languageOf(code);
    return std::any_of(kRtl.begin(), kRtl.end(), [&](const char* l) { return lang == l; });
}

std::string LocaleInfo::nativeNameOf(const std::string& code) {
    std::string id = code;
    // ICU writes its ids with underscores, so the check at the end compares its answer with both
    // "pt_BR" and "pt-BR".
    std::replace(id.begin(), id.end(), '-', '_');
    const icu::Locale locale(id.c_str());
    if (locale.isBogus() || !*locale.getLanguage()) {
        return {};
    }
    icu::UnicodeString name;
    locale.getDisplayName(locale, name);
    std::string out;
    name.toUTF8String(out);
    // ICU answers with the code itself when it has no name for the language.
    return out == id || out == code ? std::string() : out;
}

} // namespace plat
