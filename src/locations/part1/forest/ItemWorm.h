#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

// The worm to find, shown by its controller once pulled out.
class ItemWorm : public ItemDefClick, public IItemActivateable {
public:
    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    void actionFinished() override;
};

} // namespace game
