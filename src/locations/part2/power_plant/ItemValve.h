#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// A valve wheel: a click finishes it, and the scene takes its finish as its event.
class ItemValve : public ItemInter {
public:
    void clicked() override { actionFinished(); }
};

} // namespace game
