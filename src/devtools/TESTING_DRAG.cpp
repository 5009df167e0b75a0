/*
 * Reparents the dragged item under the given object, leaving it alone when either handle is empty.
 */
#include "devtools/TESTING_DRAG.h"

#include "interaction/drag/DragSlot.h"

namespace game {

void TESTING_DRAG::moveUnder(const plat::Handle<plat::GameObject>& parent) {
    ItemDragToSlots* item = drag.get();
    plat::GameObject* p = parent.get();
    if (item && p) {
        item->transform().setParent(&p->transform());
    }
}

} // namespace game
