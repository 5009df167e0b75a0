#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

// The first instance of a service hub registers itself and survives scene changes; a later one
// (a reloaded main scene's copy) removes its object, so the first keeps serving. False for it.
template <class T>
bool registerKeptInstance(T& self, T*& slot) {
    if (slot && slot != &self) {
        plat::Engine::current().destroy(self.gameObject());
        return false;
    }
    slot = &self;
    if (!self.gameObject().transform().parent()) {
        plat::Engine::current().keepAcrossScenes(self.gameObject());
    }
    return true;
}

template <class T>
void unregisterKeptInstance(T& self, T*& slot) {
    if (slot == &self) {
        slot = nullptr;
    }
}

} // namespace game
