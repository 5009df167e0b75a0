#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// A loose wheel: wobbles on a click, and takes no click until it is still again.
class CI_WheelGarage : public ItemInter {
public:
    void clicked() override;
};

} // namespace game
