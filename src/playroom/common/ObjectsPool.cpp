/*
 * Clones a template a fixed number of times and hands out the copies, with each copy's own active
 * flag as the only record of whether it is free.
 */
#include "playroom/common/ObjectsPool.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace game::PlayRoom {

void ObjectsPool::onStarted() {
    Init();
}

void ObjectsPool::Init() {
    if (isInit) {
        return;
    }
    // Set before the template check, so a missing template is logged once and the pool stays
    // empty.
    isInit = true;
    pooledObjects.clear();
    plat::GameObject* tmpl = objectToPool.get();
    if (!tmpl) {
        plat::Log::error("ObjectsPool", "{}: no object to pool", gameObject().name());
        return;
    }
    plat::GameObject* parent = objectsParent.get();
    for (int i = 0; i < amountToPool; ++i) {
        plat::GameObject& copy = engine().clone(*tmpl, parent);
        copy.setActive(false);
        pooledObjects.emplace_back(copy);
    }
}

plat::GameObject* ObjectsPool::GetPooledObject() const {
    for (const auto& h : pooledObjects) {
        // A shown copy under a hidden parent still counts as taken. Nothing is reserved: two calls
        // without showing the first result return the same object.
        if (plat::GameObject* go = h.get(); go && !go->activeSelf()) {
            return go;
        }
    }
    return nullptr;
}

void ObjectsPool::ResetPool() {
    for (const auto& h : pooledObjects) {
        if (plat::GameObject* go = h.get()) {
            go->setActive(false);
        }
    }
}

} // namespace game::PlayRoom
