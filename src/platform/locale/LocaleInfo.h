#pragma once

#include <string>

namespace plat {

// One locale the game offers: its identifier code ("en", "ar-EG"), the language's name in that
// language ("Deutsch") and the display name the settings give ("German (de)").
struct LocaleInfo {
    std::string code;
    std::string nativeName;
    std::string displayName;

    // The language part of the code: "ar" for "ar-EG" or "ar_EG".
    std::string languageCode() const { return languageOf(code); }
    bool isRightToLeft() const { return isRightToLeftLanguage(code); }

    static std::string languageOf(const std::string& code);
    static bool isRightToLeftLanguage(const std::string& code);
    // The language's name in that language, as ICU's culture data writes it ("Deutsch",
    // "العربية"); "" when ICU does not know the language.
    static std::string nativeNameOf(const std::string& code);
};

} // namespace plat
