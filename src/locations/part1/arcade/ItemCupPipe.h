#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

// A plain cup on the counter: given its straw, it is the cup to find.
class ItemCupPipe : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<plat::GameObject> cupNoPipe;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
};

} // namespace game
