#pragma once

#include "interaction/items/ItemDefClick.h"

namespace game {

// A note drawn only under the lens until the lens is put on it.
class ItemPaperThere : public ItemDefClick {
public:
    void makeVisible();
};

} // namespace game
