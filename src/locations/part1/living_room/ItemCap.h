#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

class ItemBackPack;

// The cap in the backpack: drawn by the opened backpack until it is taken.
class ItemCap : public ItemDefClick {
public:
    plat::Handle<ItemBackPack> pack;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
