#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// The cobweb: wobbles when touched.
class ItemWebTouch : public ItemInter {
public:
    void touchDown() override;
};

} // namespace game
