#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace game {

// The toy plane: once its wing is glued on, a click takes it.
class ItemPlane : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<plat::GameObject> planeNoWing;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
    void clicked() override;
};

} // namespace game
