/*
 * Loads the consent texts from JSON and picks the entry that fits the device. load builds the list
 * and makes sure English can be found in it; onEnabled then passes the normalized system locale to
 * choose, which records an index that current() reads. Codes are compared in lower case
 * throughout, while the entries keep the spelling of the file.
 */
#include "services/UserConsentLocalization.h"

#include "platform/assets/JsonFile.h"
#include "platform/locale/Localization.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr const char* kTag = "[Quenmar User Consent Manager]";

std::string lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes of non-ASCII text can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string beforeDash(const std::string& s) {
    // Without a dash, find returns npos and substr gives the whole string, so "de" stays "de".
    return s.substr(0, s.find('-'));
}

UserConsentLanguage english() {
    UserConsentLanguage e;
    e.languageIso = UserConsentLocalization::EnglishIso;
    e.GDPRHeader = "Your privacy";
    e.GDPRDescription = "<companyname> and its partners use data from your device to show ads, measure the "
                        "game and make it better. By tapping Accept you agree to the Terms of Use and the "
                        "Privacy Policy.";
    e.GDPRAcceptButton = "Accept";
    e.GDPRTermsButton = "Terms of Use";
    e.GDPRPrivacyButton = "Privacy Policy";
    return e;
}

// A missing key and a value that is not a string both read as "", so a faulty entry does not
// throw.
std::string field(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::shared_ptr<UserConsentLocalization>
UserConsentLocalization::load(const std::filesystem::path& assetsDir) {
    auto loc = std::make_shared<UserConsentLocalization>();
    const std::filesystem::path file = assetsDir / kFile;
    std::string why = "has no list of \"localizations\"";
    const std::optional<nlohmann::json> doc = plat::JsonFile::read(file, why);
    // Points into doc, which therefore has to stay alive until the loop below is done.
    const nlohmann::json* list = nullptr;
    if (doc && doc->is_object()) {
        if (auto it = doc->find("localizations"); it != doc->end() && it->is_array()) {
            list = &*it;
        }
    }
    if (!list) {
        plat::Log::error("Consent", "{} Can't read the texts in {} (it {}); English is used", kTag,
                         file.string(), why);
    } else {
        for (const auto& entry : *list) {
            // An entry without a language code could not be chosen sensibly, so it is left out;
            // other missing texts are kept as empty strings.
            if (!entry.is_object() || field(entry, "languageIso").empty()) {
                continue;
            }
            UserConsentLanguage l;
            l.languageIso = field(entry, "languageIso");
            l.GDPRDescription = field(entry, "GDPRDescription");
            l.GDPRAcceptButton = field(entry, "GDPRAcceptButton");
            l.GDPRHeader = field(entry, "GDPRHeader");
            l.GDPRTermsButton = field(entry, "GDPRTermsButton");
            l.GDPRPrivacyButton = field(entry, "GDPRPrivacyButton");
            loc->localizations.push_back(std::move(l));
        }
    }
    // find also accepts a match on the language part, so a file that offers only "en-GB" gets no
    // built-in entry added.
    if (loc->find(lower(EnglishIso)) < 0) {
        loc->localizations.push_back(english());
    }
    return loc;
}

// Expects code in lower case, since only the entries are lowered here. The full code is tried over
// the whole list before the language part: with pt-PT and pt-BR stored in that order, "pt-br"
// finds the second, while "pt-ao" falls to the first.
int UserConsentLocalization::find(const std::string& code) const {
    for (std::size_t i = 0; i < localizations.size(); ++i) {
        if (lower(localizations[i].languageIso) == code) {
            return static_cast<int>(i);
        }
    }
    const std::string language = beforeDash(code);
    for (std::size_t i = 0; i < localizations.size(); ++i) {
        if (beforeDash(lower(localizations[i].languageIso)) == language) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UserConsentLocalization::onEnabled() {
    choose(GetLanguageIso());
}

void UserConsentLocalization::choose(const std::string& code) {
    currentLanguage = lower(code);
    if (currentLanguage.empty()) {
        // A desktop in the C locale names no language: English, as for a language not offered,
        // but nothing has gone wrong.
        plat::Log::line(std::string(kTag) + " no device language: " + lower(EnglishIso));
        currentLanguage = lower(EnglishIso);
    }
    int index = find(currentLanguage);
    if (index < 0) {
        plat::Log::error("Consent", "{} Can't find language with iso {}!", kTag, currentLanguage);
        currentLanguage = lower(EnglishIso);
        // Keeps the index at zero or above even if the list holds no English entry, as in an
        // object not made by load.
        index = std::max(0, find(currentLanguage));
    }
    currentLanguageIndex = index;
}

// Changes the code alone: current() goes on returning the entry that choose last picked.
void UserConsentLocalization::SetLanguage(const std::string& code) {
    currentLanguage = lower(code);
}

const UserConsentLanguage& UserConsentLocalization::current() const {
    static const UserConsentLanguage fallback = english();
    // Covers an empty list and an index that no longer fits it. The fallback is static, so the
    // returned reference stays valid.
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size())) {
        return fallback;
    }
    return localizations[static_cast<std::size_t>(currentLanguageIndex)];
}

std::string UserConsentLocalization::NormalizeIso(const std::string& code) {
    // Drops the encoding and modifier first: "he_IL.UTF-8" becomes "he_IL", then "he-il", and
    // finally "iw-il", which matches the lowered Hebrew entry. "zh_Hant_TW" ends as "zh-hant".
    std::string s = code.substr(0, code.find_first_of(".@"));
    std::replace(s.begin(), s.end(), '_', '-');
    s = lower(s);
    // Three or more parts: only the first two remain.
    if (std::size_t first = s.find('-'); first != std::string::npos) {
        if (std::size_t second = s.find('-', first + 1); second != std::string::npos) {
            s.resize(second);
        }
    }
    if (beforeDash(s) == "he") {
        s.replace(0, 2, "iw");
    }
    return s;
}

std::string UserConsentLocalization::GetLanguageIso() {
    const std::string iso = NormalizeIso(plat::Localization::systemLanguageFromEnvironment());
    plat::Log::line(std::string(kTag) + " Lang ISO " + iso);
    return iso;
}

} // namespace game
