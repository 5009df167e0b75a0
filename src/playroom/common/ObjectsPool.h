#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game::PlayRoom {

// A fixed pool of scene objects made once from a template: an object is free while it is hidden;
// the caller shows what it takes and hides it to give it back. The pool never grows.
class ObjectsPool : public plat::Component {
public:
    plat::Handle<plat::GameObject> objectToPool;
    int amountToPool = 0;
    plat::Handle<plat::GameObject> objectsParent;

    std::vector<plat::Handle<plat::GameObject>> pooledObjects; // in creation order
    bool isInit = false;

    void onStarted() override;
    // Once; later calls do nothing.
    void Init();
    // The first hidden object, or none when every one is in use. It stays hidden.
    plat::GameObject* GetPooledObject() const;
    void ResetPool();
};

} // namespace game::PlayRoom
