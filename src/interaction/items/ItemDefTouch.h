#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// Finished by a bare touch.
class ItemDefTouch : public ItemInter {
public:
    using ItemInter::touchDown;
    void touchDown() override;
};

} // namespace game
