#include "platform/locale/LocaleInfo.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace plat {

std::string LocaleInfo::languageOf(const std::string& code) {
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

} // namespace plat
