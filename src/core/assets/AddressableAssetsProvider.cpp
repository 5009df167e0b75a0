#include "core/assets/AddressableAssetsProvider.h"

#include "platform/assets/AssetStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

plat::Task<void> AddressableAssetsProvider::Load(std::function<void(float)> onProgressChanged,
                                                 plat::Condition waitUntilCondition) {
    std::exception_ptr failure;
    try {
        handle_ = plat::Engine::current().system<plat::AssetStore>().instantiateAsync(assetKey);
        float progress = 0.0f;
        do {
            // Polled: a failed operation reads as complete too and meets its error below.
            progress = handle_->percentComplete();
            if (onProgressChanged) {
                onProgressChanged(progress);
            }
            plat::Task<void> poll = plat::delayMs(kProgressPollMs);
            co_await poll;
        } while (progress < kProgressDone);
        if (prepareTextures()) {
            // The textures took this frame: the instance is handed over in a later one.
            plat::Task<void> nextFrame = plat::delayMs(1);
            co_await nextFrame;
        }
        co_await waitUntilCondition;
        plat::Task<plat::Handle<plat::GameObject>> instantiation = handle_->task();
        plat::Handle<plat::GameObject> root = co_await instantiation;
        loadedObject_ = root;
    } catch (...) {
        failure = std::current_exception();
    }
    OnLoaded.invoke(handle_, failure);
}

bool AddressableAssetsProvider::prepareTextures() {
    // Made now, while the loading bar runs, rather than all in the frame the instance appears.
    plat::GameObject* root = handle_->isDone() ? handle_->result().get() : nullptr;
    auto* render = plat::Engine::current().findSystem<plat::RenderSystem>();
    if (!root || !render) {
        return false;
    }
    render->prepare(plat::Engine::current(), *root);
    return true;
}

void AddressableAssetsProvider::ReleaseAsset() {
    if (plat::GameObject* go = loadedObject_.get()) {
        releaseInstance(*go);
    }
}

void AddressableAssetsProvider::releaseInstance(plat::GameObject& go) {
    // Already going (its scene or parent went): released with it, once.
    if (go.isDestroyRequested()) {
        return;
    }
    if (auto* store = go.engine().findSystem<plat::AssetStore>(); store && store->release(go)) {
        return;
    }
    go.engine().destroy(go);
}

} // namespace game
