#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
}

namespace game {

// The labyrinth toy behind its screwed-on cover: uncovered, it can be found.
class ItemLabyrinth : public ItemDefClick, public IItemActivateable {
public:
    plat::Handle<plat::GameObject> labBg;

    void Initialize(Location* loc) override;
    void activateItemFunctionality() override;
};

} // namespace game
