#pragma once

#include "interaction/drag/ItemDefDrag.h"

namespace game {

class ItemBoyInTV;

// The cassette under the cat: dropped into the TV, it plays the boy's message.
class ItemCassette : public ItemDefDrag {
public:
    plat::Handle<ItemBoyInTV> boy;

    void actionFinished() override;
};

} // namespace game
