#pragma once

#include "core/assets/ILoadable.h"
#include "platform/assets/AssetOperation.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

#include <exception>
#include <memory>
#include <string>

namespace game {

// The record of one instantiation of a stored asset: drives the store's instantiation, reports
// its progress every 100 ms, makes the textures the instance will draw with, optionally waits for
// the loading bar, and raises OnLoaded with the result or the failure (never thrown at the caller).
class AddressableAssetsProvider : public ILoadable {
public:
    static constexpr int kProgressPollMs = 100;
    static constexpr float kProgressDone = 0.99f;

    explicit AddressableAssetsProvider(std::string assetKey) : assetKey(std::move(assetKey)) {}

    const std::string assetKey;
    plat::GameObject* loadedObject() const { return loadedObject_.get(); }
    const std::shared_ptr<plat::AssetOperation>& handle() const { return handle_; }
    // The store's handle and the failure (empty on success).
    plat::Action<std::shared_ptr<plat::AssetOperation>, std::exception_ptr> OnLoaded;

    plat::Task<void> Load(std::function<void(float)> onProgressChanged,
                          plat::Condition waitUntilCondition) override;
    // Destroys the instance through the store that made it, or directly when it was made elsewhere.
    void ReleaseAsset();
    static void releaseInstance(plat::GameObject& go);

private:
    // False when there is nothing to prepare (no instance, or nothing draws).
    bool prepareTextures();

    plat::Handle<plat::GameObject> loadedObject_;
    std::shared_ptr<plat::AssetOperation> handle_;
};

} // namespace game
