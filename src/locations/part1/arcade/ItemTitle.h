#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

// The arcade's sign: a double click makes it flicker on; once lit a click finds it.
class ItemTitle : public ItemDefClick {
public:
    plat::Handle<plat::GameObject> active;
    plat::Handle<plat::GameObject> passive;
    bool isActivated = false;

    void Initialize(Location* loc) override;
    void clicked() override;
    void doubleClicked() override;
    void activateTitle(bool lit);
    plat::Routine enableTitle();
};

} // namespace game
