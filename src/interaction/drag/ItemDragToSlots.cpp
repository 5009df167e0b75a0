/*
 * Keeps a piece and its slot pointing at each other: a drop into a free slot sets both slot->item
 * and curSlot_, and the next pick-up clears both.
 */
#include "interaction/drag/ItemDragToSlots.h"

#include "interaction/drag/DragSlot.h"
#include "platform/scene/GameObject.h"

namespace game {

bool ItemDragToSlots::canPlaceInDestArea(plat::Transform*& targetTr) {
    const bool condition = additionalConditionForPlacing.invoke(true);
    for (const auto& h : slots) {
        DragSlot* slot = h.get();
        if (!slot) {
            continue;
        }
        // An occupied slot in reach is passed over, so a free one later in the list can still be
        // chosen.
        if (isInsidePlaceableArea(&slot->transform(), placingAreaRadius) && !slot->item) {
            targetTr = &slot->transform();
            return condition;
        }
    }
    targetTr = nullptr;
    return false;
}

void ItemDragToSlots::touchUpInsideDestArea(plat::Transform* targetTr) {
    // A target without a DragSlot leaves curSlot_ empty, and the base landing still runs.
    curSlot_ = targetTr ? targetTr->gameObject().getComponent<DragSlot>() : nullptr;
    if (DragSlot* slot = curSlot_.get()) {
        slot->item = this;
    }
    ItemDefDrag_2::touchUpInsideDestArea(targetTr);
}

void ItemDragToSlots::touchDown() {
    ItemDefDrag_2::touchDown();
    if (DragSlot* slot = curSlot_.get()) {
        slot->item.reset();
    }
    curSlot_.reset();
}

} // namespace game
