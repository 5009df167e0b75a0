#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

// A mushroom cap peeping from the moss: watered, the whole mushroom comes up to be found.
class ItemMushroom : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<ItemDefClick> mushroomFindable;
    plat::Handle<plat::GameObject> mushroomHead;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
};

} // namespace game
