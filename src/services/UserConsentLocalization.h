#pragma once

#include "services/UserConsentLanguage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The consent window's texts per language (assets/consent/UserConsentLocalization.json) and the
// language chosen for the device: its full code, else its language part, else English.
class UserConsentLocalization {
public:
    static constexpr const char* EnglishIso = "en-US";
    static constexpr const char* kFile = "consent/UserConsentLocalization.json";

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage; // lower case
    int currentLanguageIndex = 0;

    // The entries of the file; a missing or broken file (logged) leaves the English entry alone.
    static std::shared_ptr<UserConsentLocalization> load(const std::filesystem::path& assetsDir);

    // Chooses the entry for the device's language (GetLanguageIso).
    void onEnabled();
    // Chooses the entry for code.
    void choose(const std::string& code);
    void SetLanguage(const std::string& code);
    const UserConsentLanguage& current() const;

    // The device's language as "xx-yy" in lower case, from the system locale; "" when unknown.
    static std::string GetLanguageIso();
    // The first two "-" parts of a locale code ("de_DE.UTF-8" reads de-de), lower case. The system
    // says "he" for Hebrew where the phone said "iw".
    static std::string NormalizeIso(const std::string& code);

private:
    int find(const std::string& code) const; // -1 when nothing matches
};

} // namespace game
