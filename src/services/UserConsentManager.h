#pragma once

#include <functional>
#include <memory>

namespace game {

// The consent package's entry. Stand-in until the consent window step: consent counts as given,
// so HandleGdpr confirms at once.
class UserConsentManager {
public:
    virtual ~UserConsentManager() = default;

    // The single instance, made on first use.
    static UserConsentManager& Instance();
    // Puts in another manager (tests script the answer); null goes back to the stand-in.
    static void SetInstance(std::unique_ptr<UserConsentManager> manager);

    // Calls onConfirmed once the player has accepted.
    virtual void HandleGdpr(std::function<void()> onConfirmed);
    // The player's stored answer ("cons" is 1); no answer counts as no consent.
    static bool HasUserConsent();
};

} // namespace game
