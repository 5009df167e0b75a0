#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

// A book on the table: a click drops it to the floor, where it can be found.
class ItemBookOnTable : public ItemDefClick {
public:
    plat::Handle<ItemDefClick> bookFloor;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
