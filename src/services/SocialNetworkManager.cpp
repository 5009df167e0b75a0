/*
 * Keeps one registered instance, remembers that the app was paused, and opens the social page by
 * its setting key.
 */
#include "services/SocialNetworkManager.h"

#include "services/KeptInstance.h"
#include "services/OutsideLinks.h"

namespace game {

void SocialNetworkManager::onCreated() {
    registerKeptInstance(*this, instance_);
}

void SocialNetworkManager::onDestroyed() {
    unregisterKeptInstance(*this, instance_);
}

// Resuming does not reset the flag; it stays true until other code clears it.
void SocialNetworkManager::onAppPaused(bool paused) {
    if (paused) {
        leftApp = true;
    }
}

void SocialNetworkManager::OpenFacebookPage() {
    startRoutine(OpenFacebook());
}

plat::Routine SocialNetworkManager::OpenFacebook() {
    OutsideLinks::open(SOCIAL_PAGE);
    co_return;
}

} // namespace game
