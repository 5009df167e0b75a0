#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// The fuel can: poured into the barbecue only once the lid is open.
class ItemFuel : public ItemDefDrag_2 {
public:
    bool canBePlaced = false;

    void Initialize(Location* loc) override;
    void placeAbilityActivated() { canBePlaced = true; }
    bool canPlaceInDestArea(plat::Transform*& targetTr) override;
};

} // namespace game
