#pragma once

#include "interaction/drag/ItemDragToSlots.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {

// Developer drag test: the held piece rides under another parent while it is held.
class TESTING_DRAG : public plat::Component {
public:
    plat::Handle<ItemDragToSlots> drag;
    plat::Handle<plat::GameObject> parentOrigin;
    plat::Handle<plat::GameObject> parentDest;

    void ONTouchedDown() { moveUnder(parentDest); }
    void ONTouchedUp() { moveUnder(parentOrigin); }

private:
    void moveUnder(const plat::Handle<plat::GameObject>& parent);
};

} // namespace game
