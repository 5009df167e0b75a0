/*
 * Passes the request on to UserConsentManager, which shows the window.
 */
#include "ui/dialogs/PrivacyPolicy.h"

#include "services/UserConsentManager.h"

namespace game {

void PrivacyPolicy::show() {
    UserConsentManager::Instance().ShowGdprWithoutConsent();
}

} // namespace game
