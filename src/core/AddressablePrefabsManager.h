#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace game {

// Instantiates location, map and dialog assets by key and keeps them until released.
// Stand-in until the asset-loading step: release destroys the instance.
class AddressablePrefabsManager : public plat::Component {
public:
    static AddressablePrefabsManager* shared() { return shared_; }
    static void ReleaseAsset(const std::string& key, plat::GameObject* go);

    void onCreated() override;
    void onDestroyed() override;

private:
    static inline AddressablePrefabsManager* shared_ = nullptr;
};

} // namespace game
