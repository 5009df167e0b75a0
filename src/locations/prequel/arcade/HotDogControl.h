#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;

// The hot-dog stand's sign: swiped, it turns over and shows the hot dog on its back.
class HotDogControl : public plat::Component {
public:
    plat::Handle<plat::GameObject> sign;
    plat::Handle<ItemDefClick> hotDog;

    void OnSignSwiped();
};

} // namespace game
