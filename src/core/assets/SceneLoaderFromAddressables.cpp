/*
 * Reports full progress before the store is even asked for the scene, so a loading bar can fill
 * while the load is still running, and then awaits the store's operation.
 */
#include "core/assets/SceneLoaderFromAddressables.h"

#include "platform/assets/AssetStore.h"
#include "platform/scene/Engine.h"

namespace game {

plat::Task<void> SceneLoaderFromAddressables::Load(std::function<void(float)> onProgressChanged,
                                                   plat::Condition) {
    if (onProgressChanged) {
        onProgressChanged(1.0f);
    }
    auto& store = plat::Engine::current().system<plat::AssetStore>();
    std::shared_ptr<plat::AssetOperation> op = store.loadSceneAsync(sceneName);
    plat::Task<plat::Handle<plat::GameObject>> done = op->task();
    co_await done; // a failed load reaches the caller as the exception
}

} // namespace game
