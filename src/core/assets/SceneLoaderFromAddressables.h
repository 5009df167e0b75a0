#pragma once

#include "core/assets/ILoadable.h"

#include <string>

namespace game {

// Loads a scene from the asset store by key (single mode, switching in when loaded). It does not
// wait for the loading bar.
class SceneLoaderFromAddressables : public ILoadable {
public:
    explicit SceneLoaderFromAddressables(std::string sceneName) : sceneName(std::move(sceneName)) {}

    plat::Task<void> Load(std::function<void(float)> onProgressChanged,
                          plat::Condition waitUntilCondition) override;

    std::string sceneName;
};

} // namespace game
