/*
 * Loads an asset by key through an AddressableAssetsProvider, hands the instance to the caller and
 * remembers the provider so that the instance can be released later. In load, the provider's
 * OnLoaded handler hides the screen, then either reports the error or passes the operation on and
 * calls track. handOverWhenDone looks for the wanted component and releases the instance when it
 * is not there. The loadedAssets map links the two ends: track adds an entry under key and
 * instance id, and ReleaseAsset needs the same pair to find it.
 */
#include "core/assets/AddressablePrefabsManager.h"

#include "platform/assets/AssetStore.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace game {

// The first manager created stays the shared one; a later one asks for its own destruction and
// leaves shared_ alone.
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
    // A rejected duplicate is destroyed too, and it must not clear the pointer to the manager
    // still in use.
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

plat::Task<void> AddressablePrefabsManager::load(std::string key, bool withLoadingScreen, HandOver handOver,
                                                 Fail fail) {
    auto provider = std::make_shared<AddressableAssetsProvider>(key);
    // Stays empty without a loading screen, which turns the Hide call in the handler below into a
    // no-op.
    plat::Handle<LoadingScreen> screen;
    if (withLoadingScreen) {
        plat::Log::line("BGG__  LoadPrefabWithLoadingScreen for key: " + key);
        screen = loadingScreen;
        if (LoadingScreen* s = screen.get()) {
            s->Show();
        }
    }
    plat::Handle<AddressablePrefabsManager> self(this);
    // The provider owns OnLoaded and so this handler; a shared_ptr captured here would form a
    // cycle and keep the provider alive for good. The strong reference is held by awaitLoad.
    std::weak_ptr<AddressableAssetsProvider> weak = provider;
    provider->OnLoaded.add([self, screen, withLoadingScreen, weak, key, handOver,
                            fail](std::shared_ptr<plat::AssetOperation> handle, std::exception_ptr error) {
        if (LoadingScreen* s = screen.get()) {
            s->Hide();
        }
        if (error) {
            if (withLoadingScreen) {
                plat::Log::line("BGG__ key: " + key);
                plat::Log::line("BGG__ handle.DebugName: " + (handle ? handle->debugName() : std::string()));
                plat::Log::line("BGG__ ______");
            }
            fail(error);
            return;
        }
        std::shared_ptr<AddressableAssetsProvider> p = weak.lock();
        if (!self) {
            // The manager went with its scene: nobody would ever release this instance.
            if (p && p->loadedObject()) {
                AddressableAssetsProvider::releaseInstance(*p->loadedObject());
            }
            return;
        }
        handOver(handle, key);
        // Looked up again because handOver can run the caller's callback, which may destroy the
        // manager.
        if (AddressablePrefabsManager* m = self.get()) {
            m->track(key, p);
        }
    });
    std::function<void(float)> progress;
    // Without a screen the load has no bar to wait for, so the condition holds from the start.
    plat::Condition barDone = plat::Condition::satisfied();
    if (withLoadingScreen) {
        progress = [screen](float value) {
            if (LoadingScreen* s = screen.get()) {
                s->SetLoadingProgress(value);
            }
        };
        if (LoadingScreen* s = screen.get()) {
            barDone = s->WaitUntilProgressFinishes();
        }
    }
    return awaitLoad(std::move(provider), std::move(progress), std::move(barDone));
}

plat::Task<void> AddressablePrefabsManager::awaitLoad(std::shared_ptr<AddressableAssetsProvider> provider,
                                                      std::function<void(float)> onProgressChanged,
                                                      plat::Condition condition) {
    // The provider lives in this frame until its load is over.
    plat::Task<void> loading = provider->Load(std::move(onProgressChanged), std::move(condition));
    co_await loading;
}

plat::Task<void> AddressablePrefabsManager::handOverWhenDone(std::shared_ptr<plat::AssetOperation> handle,
                                                             std::string key, std::string typeName,
                                                             Deliver deliver, Fail fail) {
    // An operation that is already done is not awaited, and a null handle goes straight to the
    // failure at the end.
    if (handle && !handle->isDone()) {
        plat::Task<plat::Handle<plat::GameObject>> completion = handle->task();
        try {
            co_await completion;
        } catch (...) {
            // No instance: reported below like a missing component.
        }
    }
    plat::GameObject* go = handle ? handle->result().get() : nullptr;
    if (deliver(go)) {
        co_return;
    }
    // The instance exists but lacks the component, so no caller receives it and it has to be
    // released here.
    if (go) {
        AddressableAssetsProvider::releaseInstance(*go);
    }
    fail(std::make_exception_ptr(std::runtime_error("Some dependencies issues or no component of type " +
                                                    typeName + " was found for the key " + key)));
}

std::string AddressablePrefabsManager::GetKeyForDictionary(const std::string& key,
                                                           const plat::GameObject& go) {
    // The instance id keeps two instances of one asset apart: key "town" with id 42 gives
    // "town_42".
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
    // Copied before the erase, which destroys the map's own reference and could otherwise take the
    // provider with it.
    std::shared_ptr<AddressableAssetsProvider> provider = it->second;
    loadedAssets.erase(it);
    provider->ReleaseAsset();
}

void AddressablePrefabsManager::track(const std::string& key,
                                      const std::shared_ptr<AddressableAssetsProvider>& provider) {
    plat::GameObject* instance = provider ? provider->loadedObject() : nullptr;
    if (!instance || instance->isDestroyRequested()) {
        return; // discarded: nothing to release later
    }
    loadedAssets[GetKeyForDictionary(key, *instance)] = provider;
}

std::string AddressablePrefabsManager::shortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; a non-zero
    // status falls back to the raw type name.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The short name: without namespaces or enclosing classes.
    if (auto pos = name.rfind("::"); pos != std::string::npos) {
        // "game::MapView" becomes "MapView"; the 2 skips the colons.
        name = name.substr(pos + 2);
    }
    return name;
}

} // namespace game
