#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {
class Engine;
class Settings;
} // namespace plat

namespace game {

class IConsentWindow;

// What the consent window shows of the publisher: its links, name and logo (from the settings,
// "links.termsPage", "links.privacyPage", "consent.companyName", "consent.companyLogo"), and how the
// window is made (the window of the interface; without it start-up goes on unasked).
class UserConsentSettings {
public:
    using Prefab = std::function<IConsentWindow&(plat::Engine&)>;

    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::string companyLogo; // a picture (an emoji)
    Prefab popupPrefab;

    static std::shared_ptr<UserConsentSettings> fromSettings(const plat::Settings* settings);

    const std::string& TermsLink() const { return termsLink; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& CompanyName() const { return companyName; }
    const std::string& CompanyLogo() const { return companyLogo; }
    const Prefab& PopupPrefab() const { return popupPrefab; }
};

} // namespace game
