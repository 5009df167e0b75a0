/*
 * Keeps the shared pointer and the map of loaded assets in step with the objects' lives. A record
 * is added by track once an instance has been handed over; ReleaseAsset destroys the instance,
 * releases its provider and drops the record. Instances that could not be handed over go through
 * discardInstance instead.
 */
#include "core/AddressablePrefabsManager.h"

#include "platform/assets/AssetStore.h"
#include "platform/scene/Engine.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>

namespace game {

void AddressablePrefabsManager::onCreated() {
    if (!shared_) {
        shared_ = this;
    } else if (shared_ != this) {
        engine().destroy(*this);
        return;
    }
    loadedAssets.clear();
}

void AddressablePrefabsManager::onDestroyed() {
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

std::string AddressablePrefabsManager::GetKeyForDictionary(const std::string& key, const plat::GameObject& go) {
    // Key "Map" with instance id 42 gives "Map_42", so two instances of one key have separate
    // records.
    return fmt::format("{}_{}", key, go.instanceId());
}

void AddressablePrefabsManager::ReleaseAsset(const std::string& key, plat::GameObject* go) {
    if (!go) {
        return;
    }
    auto it = loadedAssets.find(GetKeyForDictionary(key, *go));
    if (it == loadedAssets.end()) {
        return; // untracked: left as it is
    }
    // This copy keeps the provider alive until the function returns, even after its map entry is
    // erased.
    std::shared_ptr<AddressableAssetsProvider> provider = it->second;
    if (plat::GameObject* instance = provider->loadedObject()) {
        instance->engine().destroy(*instance);
    }
    provider->ReleaseAsset();
    loadedAssets.erase(it);
}

void AddressablePrefabsManager::track(const std::string& key,
                                      const std::shared_ptr<AddressableAssetsProvider>& provider) {
    plat::GameObject* instance = provider ? provider->loadedObject() : nullptr;
    if (!instance || instance->isDestroyRequested()) {
        return; // discarded: nothing to release later
    }
    loadedAssets[GetKeyForDictionary(key, *instance)] = provider;
}

void AddressablePrefabsManager::discardInstance(plat::GameObject& go) {
    // The store gets the first chance to release the object; direct destruction is for when there
    // is no store or it declines.
    if (auto* store = go.engine().findSystem<plat::AssetStore>(); store && store->release(go)) {
        return;
    }
    if (!go.isDestroyRequested()) {
        go.engine().destroy(go);
    }
}

std::string AddressablePrefabsManager::shortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, so it has to be released with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The short name: without namespaces or enclosing classes.
    if (auto pos = name.rfind("::"); pos != std::string::npos) {
        // In "game::LoadingScreen" the last "::" is at 4, so the name is taken from 6:
        // "LoadingScreen".
        name = name.substr(pos + 2);
    }
    return name;
}

} // namespace game
