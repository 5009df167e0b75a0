#include "services/UserConsentManager.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {
std::unique_ptr<UserConsentManager>& instanceSlot() {
    static std::unique_ptr<UserConsentManager> instance;
    return instance;
}
} // namespace

UserConsentManager& UserConsentManager::Instance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<UserConsentManager>();
    }
    return *slot;
}

void UserConsentManager::SetInstance(std::unique_ptr<UserConsentManager> manager) {
    instanceSlot() = std::move(manager);
}

void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
    if (onConfirmed) {
        onConfirmed();
    }
}

bool UserConsentManager::HasUserConsent() {
    auto* prefs = plat::Engine::current().findSystem<plat::Prefs>();
    return prefs && prefs->getInt("cons", 0) == 1;
}

} // namespace game
