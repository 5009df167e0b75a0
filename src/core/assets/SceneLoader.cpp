#include "core/assets/SceneLoader.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

#include <stdexcept>

namespace game {

plat::Task<void> SceneLoader::Load(std::function<void(float)> onProgressChanged,
                                   plat::Condition waitUntilCondition) {
    std::shared_ptr<plat::SceneLoad> load = plat::Engine::current().scenes().loadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    if (load->failed()) {
        // Reported to the caller, so the loading screen does not stay up for a scene that never comes.
        throw std::runtime_error("scene '" + sceneName + "' is not in the build");
    }
    if (onProgressChanged) {
        onProgressChanged(1.0f);
    }
    co_await waitUntilCondition;
    load->allowSceneActivation = true;
}

} // namespace game
