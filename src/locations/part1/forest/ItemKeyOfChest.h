#pragma once

#include "interaction/drag/ItemDefDrag.h"

namespace game {

// The chest's key: it fits only once the chest has jumped out of its hole.
class ItemKeyOfChest : public ItemDefDrag {
public:
    bool isActivated = false;

    void Initialize(Location* loc) override;
    bool isOverDestPlace() override;
    void activateKey() { isActivated = true; }
};

} // namespace game
