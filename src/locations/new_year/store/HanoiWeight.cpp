/*
 * Moves a weight in jumps of one stick along a fixed height instead of letting it follow the
 * finger freely. Touching it stores its depth and parent and raises it, and dragging shifts it
 * sideways. canPlaceInDestArea then picks a candidate slot, and touchUpInsideDestArea replaces
 * that candidate with the final slot and links the slot back to the weight.
 */
#include "locations/new_year/store/HanoiWeight.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

plat::Transform* HanoiWeight::TopPositionForWeight() const {
    return transformOf(_topPos);
}

void HanoiWeight::SetOrderInLayer(int weightOrder, int layerOrder) {
    if (plat::SpriteRenderer* sr = _spriteRenderer.get()) {
        sr->setSortingOrder(weightOrder);
    }
    if (plat::SpriteRenderer* sr = _layerSpriteRenderer.get()) {
        sr->setSortingOrder(layerOrder);
    }
}

void HanoiWeight::touchDown() {
    // Read before the base handler runs, so nothing that handler does to the position reaches the
    // saved depth.
    const glm::vec3 origin = transform().position(); // where it rests on its stick
    ItemDragToSlots::touchDown();
    TouchDownZPos = origin.z;
    plat::Transform* parent = transform().parent();
    TouchDownParent = parent ? &parent->gameObject() : nullptr;
    transform().setPosition({origin.x, _dragTopPos, origin.z});
}

void HanoiWeight::dragged(glm::vec3 mouseWorldPos) {
    const glm::vec3 p = transform().position();
    const float d = mouseWorldPos.x - p.x;
    float x = p.x;
    // One call moves at most one stick. From -1.43 with the finger at 1.35, the gap of 2.78 gives
    // -0.05; the next call sees 1.40 and gives 1.33.
    if (d < -_distanceBetweenSticks) {
        x -= _distanceBetweenSticks;
    } else if (d > _distanceBetweenSticks) {
        x += _distanceBetweenSticks;
    }
    transform().setPosition({std::clamp(x, _leftBorder, _rightBorder), _dragTopPos, mouseWorldPos.z});
}

bool HanoiWeight::canPlaceInDestArea(plat::Transform*& targetTr) {
    CurrentSlotOverrided.reset();
    for (const auto& h : _slotsForMe) {
        DragSlot* slot = h.get();
        if (slot && isInsidePlaceableArea(&slot->transform(), placingAreaRadius)) {
            CurrentSlotOverrided = slot;
            break;
        }
    }
    // The candidate is stored before the condition runs, so its handlers can read it, and fetched
    // again afterwards, so one that clears it refuses the drop.
    const bool condition = additionalConditionForPlacing.invoke(true);
    DragSlot* slot = CurrentSlotOverrided.get();
    targetTr = slot ? &slot->transform() : nullptr;
    return slot && condition;
}

void HanoiWeight::touchUpInsideDestArea(plat::Transform* targetTr) {
    ItemDragToSlots::touchUpInsideDestArea(targetTr);
    CurrentSlotOverrided = curSlot();
    if (DragSlot* slot = curSlot()) {
        slot->item = this;
    }
}

} // namespace game
