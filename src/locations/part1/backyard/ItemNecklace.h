#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

class ItemChair;

// The necklace under the chair: hidden until the chair tips over.
class ItemNecklace : public ItemDefClick {
public:
    plat::Handle<ItemChair> chair;

    void Initialize(Location* loc) override;
    void actionFinished() override;
};

} // namespace game
