#pragma once

#include <functional>
#include <memory>

namespace game {

class UserConsentLocalization;
class UserConsentSettings;

// The consent package's entry. At the first start the consent window is shown in the device's
// language and start-up waits for its accept button; the answer is stored ("cons" = 1) so later
// starts go on at once. One instance per engine, made on first use.
class UserConsentManager {
public:
    static constexpr int kVersionMajor = 3;
    static constexpr int kVersionMinor = 0;
    static constexpr int kVersionPatch = 5;
    static constexpr bool release = true;
    static constexpr const char* kConsentKey = "cons";

    UserConsentManager(); // loads the settings and texts and logs the stored answer
    virtual ~UserConsentManager();

    static UserConsentManager& Instance();
    // Puts in another manager for the running engine (tests script the answer); null goes back to
    // the real one.
    static void SetInstance(std::unique_ptr<UserConsentManager> manager);

    // Calls onConfirmed once the player has accepted: at once when an answer is stored.
    virtual void HandleGdpr(std::function<void()> onConfirmed);
    // Shows the window again (the settings' privacy button); accepting only closes it.
    void ShowGdprWithoutConsent();
    // The player's stored answer; none counts as no consent.
    static bool HasUserConsent();

    bool noAnsweredBefore() const { return _noAnsweredBefore; }
    const UserConsentLocalization* localization() const { return _userConsentLocalization.get(); }

private:
    void ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent);

    bool _hasUserConsent = false;
    bool _noAnsweredBefore = true;
    std::shared_ptr<UserConsentSettings> _userConsentSettings;
    std::shared_ptr<UserConsentLocalization> _userConsentLocalization;
};

} // namespace game
