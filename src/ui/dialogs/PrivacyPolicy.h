#pragma once

namespace game {

// What the settings dialog's privacy-policy button shows: the consent window again, or the
// privacy page where the consent package offers no way to reopen its window.
struct PrivacyPolicy {
    static constexpr const char* PRIVACY_PAGE = "links.privacyPage";
    static void show();
};

} // namespace game
