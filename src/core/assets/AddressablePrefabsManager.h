/*
 * Gives callers a typed interface over loading code that knows nothing of the component type. The
 * public templates wrap one typed callback into type-erased functions: handOver and failure go to
 * load, while deliver and failure go to handOverWhenDone. After a successful load, handOver brings
 * the type back by calling OnAssetLoaded, which asks the root object for the component. A caller
 * keeps the key and the root object, since ReleaseAsset needs both.
 */
#pragma once

#include "core/assets/AddressableAssetsProvider.h"
#include "core/assets/LoadingScreen.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace plat {
class Transform;
}

namespace game {

// Instantiates location, map and dialog assets by key, with or without the loading screen, hands
// the caller the component it asked for, and keeps each instance's record until it is released
// by the same key and root object.
class AddressablePrefabsManager : public plat::Component {
public:
    // Receives either a component and a null exception, or a null component and the error. It is
    // not called when the load succeeds after the manager has been destroyed; the instance is then
    // released instead.
    template <class T>
    using LoadedCallback = std::function<void(T*, std::exception_ptr)>;

    static AddressablePrefabsManager* shared() { return shared_; }

    // May be empty: a load that asks for the screen then runs without showing progress and without
    // waiting for a bar.
    plat::Handle<LoadingScreen> loadingScreen;
    // Tracking key -> the record that owns the instance.
    std::map<std::string, std::shared_ptr<AddressableAssetsProvider>> loadedAssets;

    void onCreated() override;
    void onDestroyed() override;

    // The parent is not used: the instance is made without one and the caller places it.
    template <class T>
    plat::Task<void> LoadPrefabWithLoadingScreen(std::string key, LoadedCallback<T> onAssetLoaded,
                                                 plat::Transform* parent = nullptr);
    template <class T>
    plat::Task<void> LoadPrefab(std::string key, LoadedCallback<T> onAssetLoaded);
    // Static, so it needs no manager: it takes an operation, finished or not, and reports through
    // the callback. It does not add the instance to loadedAssets.
    template <class T>
    static plat::Task<void> OnAssetLoaded(std::shared_ptr<plat::AssetOperation> handle, std::string key,
                                          LoadedCallback<T> onAssetLoadedCallback);

    static std::string GetKeyForDictionary(const std::string& key, const plat::GameObject& go);
    // Does nothing for a null object or for a pair of key and object that is not tracked.
    void ReleaseAsset(const std::string& key, plat::GameObject* go);

private:
    // Type-erased pieces, so the coroutines live in one place and not in every caller.
    using Deliver = std::function<bool(plat::GameObject*)>; // false: no such component
    using Fail = std::function<void(std::exception_ptr)>;
    using HandOver = std::function<void(std::shared_ptr<plat::AssetOperation>, const std::string&)>;

    // Set by the first manager's onCreated and cleared by that manager's onDestroyed, so shared()
    // returns null outside its lifetime.
    static inline AddressablePrefabsManager* shared_ = nullptr;

    template <class T>
    static Deliver deliver(LoadedCallback<T> callback);
    template <class T>
    static Fail failure(LoadedCallback<T> callback);
    template <class T>
    static HandOver handOver(LoadedCallback<T> callback);

    plat::Task<void> load(std::string key, bool withLoadingScreen, HandOver handOver, Fail fail);
    static plat::Task<void> awaitLoad(std::shared_ptr<AddressableAssetsProvider> provider,
                                      std::function<void(float)> onProgressChanged,
                                      plat::Condition condition);
    static plat::Task<void> handOverWhenDone(std::shared_ptr<plat::AssetOperation> handle, std::string key,
                                             std::string typeName, Deliver deliver, Fail fail);
    static std::string shortTypeName(const std::type_info& type);
    // Skips an instance that is missing or already marked for destruction, such as one released
    // for lacking the component.
    void track(const std::string& key, const std::shared_ptr<AddressableAssetsProvider>& provider);
};

template <class T>
plat::Task<void> AddressablePrefabsManager::LoadPrefabWithLoadingScreen(std::string key,
                                                                        LoadedCallback<T> onAssetLoaded,
                                                                        plat::Transform*) {
    // The callback is copied into both functions because an error can arise in the load itself or
    // later, when the component is looked up.
    return load(std::move(key), true, handOver<T>(onAssetLoaded), failure<T>(onAssetLoaded));
}

template <class T>
plat::Task<void> AddressablePrefabsManager::LoadPrefab(std::string key, LoadedCallback<T> onAssetLoaded) {
    return load(std::move(key), false, handOver<T>(onAssetLoaded), failure<T>(onAssetLoaded));
}

template <class T>
plat::Task<void> AddressablePrefabsManager::OnAssetLoaded(std::shared_ptr<plat::AssetOperation> handle,
                                                          std::string key,
                                                          LoadedCallback<T> onAssetLoadedCallback) {
    // The type name is taken here, where T is still known; handOverWhenDone only needs it for its
    // error text.
    return handOverWhenDone(std::move(handle), std::move(key), shortTypeName(typeid(T)),
                            deliver<T>(onAssetLoadedCallback), failure<T>(onAssetLoadedCallback));
}

template <class T>
AddressablePrefabsManager::Deliver AddressablePrefabsManager::deliver(LoadedCallback<T> callback) {
    return [callback](plat::GameObject* go) {
        // Only the root object is asked for the component, and a null object counts as a missing
        // component.
        T* component = go ? go->getComponent<T>() : nullptr;
        if (!component) {
            return false;
        }
        // With an empty callback the result is still true, so the instance counts as delivered and
        // is not released.
        if (callback) {
            callback(component, nullptr);
        }
        return true;
    };
}

template <class T>
AddressablePrefabsManager::Fail AddressablePrefabsManager::failure(LoadedCallback<T> callback) {
    return [callback](std::exception_ptr error) {
        if (callback) {
            callback(nullptr, std::move(error));
        }
    };
}

template <class T>
AddressablePrefabsManager::HandOver AddressablePrefabsManager::handOver(LoadedCallback<T> callback) {
    return [callback](std::shared_ptr<plat::AssetOperation> handle, const std::string& key) {
        OnAssetLoaded<T>(std::move(handle), key, callback);
    };
}

} // namespace game
