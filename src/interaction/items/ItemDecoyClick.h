#pragma once

#include "interaction/items/ItemInter.h"

namespace game {

// A decoy that wobbles about its starting angle when clicked and never finishes.
class ItemDecoyClick : public ItemInter {
public:
    float duration = 0.0f;
    float rotationShake = 0.0f; // degrees

    void clicked() override;
};

} // namespace game
