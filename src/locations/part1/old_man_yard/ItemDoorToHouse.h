#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/scene/Handle.h"

namespace game {

// The house door: opened by the key dropped on it.
class ItemDoorToHouse : public ItemInter, public IItemActivateable {
public:
    plat::Handle<plat::GameObject> doorClosed;
    plat::Handle<plat::GameObject> doorOpened;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
};

} // namespace game
