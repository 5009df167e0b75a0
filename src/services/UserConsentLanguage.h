#pragma once

#include <string>

namespace game {

// One language of the consent window: its code and its texts as stored, and the texts as the window
// shows them. The text renderer shapes and orders right-to-left scripts itself, so Arabic and Hebrew
// texts stay in reading order here.
class UserConsentLanguage {
public:
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";
    // A terms or privacy caption this long is broken in two at its last blank.
    static constexpr int kButtonBreakLength = 18;

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    std::string Header() const;
    std::string Accept() const;
    std::string Terms() const;
    std::string Privacy() const;
    // The main text with the company named in it.
    std::string Description(const std::string& companyName) const;

    bool isHindi() const { return languageIso == HindiIso; }
    bool isThai() const { return languageIso == ThaiIso; }
    // Right-to-left: the main text is not wrapped at the box's width.
    bool goesOverflow() const { return languageIso == ArabicIso || languageIso == HebrewIso; }

    // The caption rule of the terms and privacy buttons.
    static std::string ButtonText(const std::string& text);
    static std::string Trim(const std::string& text);
    // Characters (code points) of UTF-8 text.
    static int Length(const std::string& text);
    static std::string ReplaceAll(std::string text, const std::string& find, const std::string& replace);
};

} // namespace game
