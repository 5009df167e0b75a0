#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

// A bare boat on the pond: given its sail, it is the ship to find.
class ItemShip : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<plat::GameObject> boat;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
};

} // namespace game
