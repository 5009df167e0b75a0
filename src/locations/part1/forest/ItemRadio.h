#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemChest;

// The radio in the open chest.
class ItemRadio : public ItemDefClick {
public:
    plat::Handle<ItemChest> chest;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
