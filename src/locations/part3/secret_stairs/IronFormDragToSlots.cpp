#include "locations/part3/secret_stairs/IronFormDragToSlots.h"

#include "platform/scene/GameObject.h"

namespace game {

bool IronFormDragToSlots::canPlaceInDestArea(plat::Transform*& targetTr) {
    const bool condition = additionalConditionForPlacing.invoke(true);
    for (const auto& h : _slotsForMe) {
        if (DragSlot* slot = h.get(); slot && isInsidePlaceableArea(&slot->transform(), placingAreaRadius)) {
            targetTr = &slot->transform();
            return condition;
        }
    }
    targetTr = nullptr;
    return false;
}

void IronFormDragToSlots::ReturnOnInitialPlace() {
    // The slot may hold the form that sent this one home: it is left to that one.
    if (DragSlot* slot = curSlot(); slot && slot->item.get() == this) {
        slot->item.reset();
    }
    setCurSlot(nullptr);
    touchUpOutsideDestPlace();
}

} // namespace game
