/*
 * Decides by a plain character check, without parsing the address any further, which links count
 * as web links.
 */
#include "platform/net/WebUrl.h"

#include <cctype>

namespace plat {

namespace {
// prefix must be lower case, since only s is folded. The cast keeps tolower defined for bytes
// above 0x7f, which are negative where char is signed.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

bool isWebUrl(std::string_view url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (startsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') {
        return false;
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace plat
