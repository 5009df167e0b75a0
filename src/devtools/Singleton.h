#pragma once

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

// A component made on first request: an existing one of the type, else a new object named after
// the type with " (Singleton)", kept across scenes. Once it was destroyed, or the game quits,
// requests get none, so nothing is made again while the game shuts down.
template <class T>
class Singleton : public plat::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting_) {
            plat::Log::line("[Singleton] Instance '" + typeName() + "' already destroyed. Returning null.",
                            plat::Log::Level::Warn);
            return nullptr;
        }
        if (T* existing = instance_.get()) {
            return existing;
        }
        plat::Engine* e = plat::Engine::currentOrNull();
        if (!e) {
            return nullptr;
        }
        if (T* found = e->findObjectOfType<T>(true)) {
            instance_ = found;
            return found;
        }
        plat::GameObject& go = e->createObject(typeName() + " (Singleton)");
        e->keepAcrossScenes(go);
        T& made = go.addComponent<T>();
        instance_ = &made;
        return &made;
    }
    // For a fresh engine (tests): requests make an instance again.
    static void Reset() {
        applicationIsQuitting_ = false;
        instance_ = {};
    }

    void onDestroyed() override { applicationIsQuitting_ = true; }
    void onAppQuit() override { applicationIsQuitting_ = true; }

private:
    static std::string typeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline plat::Handle<T> instance_;
    static inline bool applicationIsQuitting_ = false;
};

} // namespace game
