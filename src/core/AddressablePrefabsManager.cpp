#include "core/AddressablePrefabsManager.h"

#include "platform/scene/Engine.h"

namespace game {

void AddressablePrefabsManager::onCreated() {
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        engine().destroy(*this);
    }
}

void AddressablePrefabsManager::onDestroyed() {
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

void AddressablePrefabsManager::ReleaseAsset(const std::string&, plat::GameObject* go) {
    if (go) {
        go->engine().destroy(*go);
    }
}

} // namespace game
