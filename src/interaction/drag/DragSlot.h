#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDragToSlots;

// A place a slot piece can be dropped into; holds the piece resting in it.
class DragSlot : public plat::Component {
public:
    int slotID = 0;
    plat::Handle<ItemDragToSlots> item; // none when free

    int ID() const { return slotID; }
};

} // namespace game
