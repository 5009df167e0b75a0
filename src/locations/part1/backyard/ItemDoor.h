#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

// The door: a click flips it open and shows the shoe.
class ItemDoor : public ItemDefClick {
public:
    plat::Handle<ItemDefClick> shoe;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
