/*
 * Runs each load as a coroutine around one AddressableAssetsProvider: a callback is added to its
 * OnLoaded, Load is awaited, and on success the callback passes the result to OnAssetLoaded, which
 * looks for the requested component, and then to track, which stores the provider in loadedAssets.
 * That entry keeps the provider alive after the coroutine ends, until ReleaseAsset finds it by the
 * same key and object. The manager may disappear during a load, so the callbacks reach it through
 * a handle and not through this.
 */
#pragma once

#include "core/AddressableAssetsProvider.h"
#include "core/LoadingScreen.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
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
    // Receives either the component with a null error, or a null component with the error.
    template <class T>
    using LoadedCallback = std::function<void(T*, std::exception_ptr)>;

    // Null until the first manager's onCreated has run, and again after that manager's
    // onDestroyed.
    static AddressablePrefabsManager* shared() { return shared_; }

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
    // Takes its arguments by value because the coroutine may suspend, and a reference could be
    // dangling by the time it resumes.
    template <class T>
    static plat::Task<void> OnAssetLoaded(std::shared_ptr<plat::AssetOperation> handle, std::string key,
                                          LoadedCallback<T> onAssetLoadedCallback);

    static std::string GetKeyForDictionary(const std::string& key, const plat::GameObject& go);
    void ReleaseAsset(const std::string& key, plat::GameObject* go);

private:
    static inline AddressablePrefabsManager* shared_ = nullptr;

    static std::string shortTypeName(const std::type_info& type);
    // An instance that cannot be handed over is destroyed and released, so it never lingers.
    static void discardInstance(plat::GameObject& go);
    void track(const std::string& key, const std::shared_ptr<AddressableAssetsProvider>& provider);
};

template <class T>
plat::Task<void> AddressablePrefabsManager::LoadPrefabWithLoadingScreen(std::string key,
                                                                        LoadedCallback<T> onAssetLoaded,
                                                                        plat::Transform*) {
    // Held in the coroutine's frame, this pointer keeps the provider alive through the await
    // below, before track can store it.
    auto provider = std::make_shared<AddressableAssetsProvider>(key);
    plat::Log::line("BGG__  LoadPrefabWithLoadingScreen for key: " + key);
    // A copy of the handle, so the callbacks can still update or hide the screen after the manager
    // has gone.
    plat::Handle<LoadingScreen> screen = loadingScreen;
    if (LoadingScreen* s = screen.get()) {
        s->Show();
    }
    plat::Handle<AddressablePrefabsManager> self(this);
    // The callback is stored inside the provider, so capturing a shared pointer would make the
    // provider own itself and keep it from being freed.
    std::weak_ptr<AddressableAssetsProvider> weak = provider;
    provider->OnLoaded.add([self, screen, weak, key, onAssetLoaded](std::shared_ptr<plat::AssetOperation> handle,
                                                                   std::exception_ptr error) {
        // Hidden before the error check, so a failed load does not leave the screen up, and before
        // the caller's callback runs.
        if (LoadingScreen* s = screen.get()) {
            s->Hide();
        }
        if (error) {
            plat::Log::line("BGG__ key: " + key);
            plat::Log::line("BGG__ handle.DebugName: " + (handle ? handle->debugName() : std::string()));
            plat::Log::line("BGG__ ______");
            if (onAssetLoaded) {
                onAssetLoaded(nullptr, error);
            }
            return;
        }
        // The caller's callback is not called on this path; the instance is discarded instead.
        if (!self) {
            // The manager went with its scene: nobody would release this instance.
            if (auto p = weak.lock(); p && p->loadedObject()) {
                discardInstance(*p->loadedObject());
            }
            return;
        }
        OnAssetLoaded<T>(handle, key, onAssetLoaded);
        // Looked up again because the caller's callback may have destroyed the manager. Tracking
        // follows the hand-over so that track can skip an instance that was discarded for lacking
        // the component.
        if (AddressablePrefabsManager* m = self.get()) {
            m->track(key, weak.lock());
        }
    });
    // With no screen there is no bar to wait for, so the condition starts out satisfied.
    plat::Condition barDone =
        screen ? screen->WaitUntilProgressFinishes() : plat::Condition::satisfied();
    plat::Task<void> load = provider->Load(
        [screen](float progress) {
            if (LoadingScreen* s = screen.get()) {
                s->SetLoadingProgress(progress);
            }
        },
        barDone);
    co_await load;
}

// Follows the same path as the loading-screen variant, but without progress reports or a bar to
// wait for.
template <class T>
plat::Task<void> AddressablePrefabsManager::LoadPrefab(std::string key, LoadedCallback<T> onAssetLoaded) {
    auto provider = std::make_shared<AddressableAssetsProvider>(key);
    plat::Handle<AddressablePrefabsManager> self(this);
    std::weak_ptr<AddressableAssetsProvider> weak = provider;
    provider->OnLoaded.add([self, weak, key, onAssetLoaded](std::shared_ptr<plat::AssetOperation> handle,
                                                           std::exception_ptr error) {
        if (error) {
            if (onAssetLoaded) {
                onAssetLoaded(nullptr, error);
            }
            return;
        }
        if (!self) {
            if (auto p = weak.lock(); p && p->loadedObject()) {
                discardInstance(*p->loadedObject());
            }
            return;
        }
        OnAssetLoaded<T>(handle, key, onAssetLoaded);
        if (AddressablePrefabsManager* m = self.get()) {
            m->track(key, weak.lock());
        }
    });
    plat::Task<void> load = provider->Load(nullptr, plat::Condition::satisfied());
    co_await load;
}

template <class T>
plat::Task<void> AddressablePrefabsManager::OnAssetLoaded(std::shared_ptr<plat::AssetOperation> handle,
                                                          std::string key,
                                                          LoadedCallback<T> onAssetLoadedCallback) {
    if (handle && !handle->isDone()) {
        plat::Task<plat::Handle<plat::GameObject>> completion = handle->task();
        try {
            co_await completion;
        } catch (...) {
            // A failed handle has no instance: reported below like a missing component.
        }
    }
    // A null handle or an empty result leaves go null, which falls through to the error report at
    // the end.
    plat::GameObject* go = handle ? handle->result().get() : nullptr;
    if (T* component = go ? go->getComponent<T>() : nullptr) {
        if (onAssetLoadedCallback) {
            onAssetLoadedCallback(component, nullptr);
        }
        co_return;
    }
    // The object loaded but has no T, so the caller gets no pointer to release it by; it is
    // discarded before the error is reported.
    if (go) {
        discardInstance(*go);
    }
    if (onAssetLoadedCallback) {
        onAssetLoadedCallback(nullptr, std::make_exception_ptr(std::runtime_error(
                                           "Some dependencies issues or no component of type " +
                                           shortTypeName(typeid(T)) + " was found for the key " + key)));
    }
}

} // namespace game
