#pragma once

#include "core/assets/ILoadable.h"

#include <string>

namespace game {

// Loads a scene built into the game in the background and lets it switch in only once the
// loading bar has passed full.
class SceneLoader : public ILoadable {
public:
    explicit SceneLoader(std::string sceneName) : sceneName(std::move(sceneName)) {}

    plat::Task<void> Load(std::function<void(float)> onProgressChanged,
                          plat::Condition waitUntilCondition) override;

    std::string sceneName;
};

} // namespace game
