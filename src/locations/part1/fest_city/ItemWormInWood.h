#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemWoodpeaker;

// The worm in the woodpecker's post: drawn by the woodpecker's clip while it peeks out, found by
// a click on that spot; pulled out, it shows itself.
class ItemWormInWood : public ItemDefClick {
public:
    plat::Handle<ItemWoodpeaker> woodpeaker;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
