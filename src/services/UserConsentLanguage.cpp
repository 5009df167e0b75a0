/*
 * Turns the stored texts of one language into the strings the consent window shows. Header and
 * Accept are only trimmed, Terms and Privacy go through ButtonText, which may break them in two,
 * and Description puts the company's name in.
 */
#include "services/UserConsentLanguage.h"

namespace game {

namespace {

// The package's own Hebrew text names its maker; the company's name takes its place.
constexpr const char* kHebrewPublisher = "Quenmar";
constexpr const char* kHebrewDescription =
    "ברוכים הבאים! Quenmar והשותפים שלה משתמשים בנתונים מהמכשיר שלך כדי להציג מודעות, למדוד את "
    "ביצועי המשחק ולשפר אותו. בלחיצה על \"קבל\" אתה מאשר את תנאי השימוש ואת מדיניות הפרטיות.";

// Tests ASCII blanks only, so no byte of a multi-byte UTF-8 character is ever cut off by Trim.
bool isBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

std::string UserConsentLanguage::Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && isBlank(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(begin, end - begin);
}

int UserConsentLanguage::Length(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: a Hebrew
        // letter takes two bytes but adds one.
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

std::string UserConsentLanguage::ReplaceAll(std::string text, const std::string& find,
                                            const std::string& replace) {
    // An empty search text matches at every position, so the loop below would never end.
    if (find.empty()) {
        return text;
    }
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (std::size_t at = text.find(find); at != std::string::npos;
         at = text.find(find, at + replace.size())) {
        text.replace(at, find.size(), replace);
    }
    return text;
}

std::string UserConsentLanguage::ButtonText(const std::string& text) {
    // "Terms of Use" has 12 characters and stays on one line; a caption of exactly 18 is already
    // broken.
    if (Length(text) < kButtonBreakLength) {
        return Trim(text);
    }
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string::npos) {
        return text;
    }
    std::string broken = text;
    broken[blank] = '\n';
    return Trim(broken);
}

std::string UserConsentLanguage::Header() const {
    return Trim(GDPRHeader);
}

std::string UserConsentLanguage::Accept() const {
    return Trim(GDPRAcceptButton);
}

std::string UserConsentLanguage::Terms() const {
    return ButtonText(GDPRTermsButton);
}

std::string UserConsentLanguage::Privacy() const {
    return ButtonText(GDPRPrivacyButton);
}

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    // The Hebrew entry's stored description is not used. The code is compared exactly, case
    // included.
    if (languageIso == HebrewIso) {
        return ReplaceAll(kHebrewDescription, kHebrewPublisher, companyName);
    }
    return Trim(ReplaceAll(GDPRDescription, PlaceholderCompany, companyName));
}

} // namespace game
