/*
 * Copies links, name and logo out of the settings; without settings they stay empty, and
 * popupPrefab is left for the caller to set in either case.
 */
#include "services/UserConsentSettings.h"

#include "platform/sdk/Settings.h"

namespace game {

std::shared_ptr<UserConsentSettings> UserConsentSettings::fromSettings(const plat::Settings* settings) {
    auto s = std::make_shared<UserConsentSettings>();
    if (settings) {
        s->termsLink = settings->getString("links.termsPage", "");
        s->privacyLink = settings->getString("links.privacyPage", "");
        s->companyName = settings->getString("consent.companyName", "");
        s->companyLogo = settings->getString("consent.companyLogo", "");
    }
    return s;
}

} // namespace game
