/*
 * Drags a loaded brush and previews its colour on the area beneath it. One area at a time is
 * previewed, with its earlier colour saved beside it, and that colour returns when the brush
 * leaves or is released. The release restores the colour but keeps the handle, so
 * canPlaceInDestArea can still aim at the previewed area before clearing it.
 */
#include "locations/new_year/store/PlaneBrushDragToSlots.h"

#include "locations/new_year/store/PlanePaint.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void PlaneBrushDragToSlots::onStarted() {
    if (plat::GameObject* p = _parent.get()) {
        // With the parent at x 2.0 and the brush at 1.5 the offset is 0.5, so a finger at 3.0 is
        // passed to the base drag as 2.5.
        _offsetX = p->transform().position().x - transform().position().x;
    }
    ItemDragToSlots::onStarted();
}

void PlaneBrushDragToSlots::touchDown() {
    ItemDragToSlots::touchDown();
    glm::vec3 p = transform().position();
    p.x -= _offsetX;
    transform().setPosition(p);
}

DragSlot* PlaneBrushDragToSlots::slotInReach() {
    for (const auto& h : slots) {
        DragSlot* slot = h.get();
        if (slot && isInsidePlaceableArea(&slot->transform(), placingAreaRadius)) {
            return slot;
        }
    }
    return nullptr;
}

void PlaneBrushDragToSlots::restorePreview() {
    plat::SpriteRenderer* sr = _currentSlot.get();
    if (!sr) {
        return;
    }
    sr->setColor(_currentSlotInitial);
    // White stands for an area without paint, whose object was shown just for the preview; a
    // painted one stays visible in its own colour.
    if (_currentSlotInitial == plat::Color::white()) {
        sr->gameObject().setActive(false); // it was never painted
    }
}

void PlaneBrushDragToSlots::dragged(glm::vec3 mouseWorldPos) {
    mouseWorldPos.x -= _offsetX;
    ItemDragToSlots::dragged(mouseWorldPos);
    auto* slot = dynamic_cast<PlanePaint*>(slotInReach());
    if (slot) {
        if (slot->isPot()) {
            return;
        }
        if (_currentSlot && _currentSlot.get() != slot->Paint.get()) {
            restorePreview(); // moved straight on to the next area: the preview follows the brush
            _currentSlot.reset();
        }
        // The colour is saved once per preview. On later drag calls the area already shows the
        // half-strength colour, and saving that would lose the real one.
        if (!_currentSlot) {
            if (plat::SpriteRenderer* paint = slot->Paint.get()) {
                _currentSlot = paint;
                _currentSlotInitial = paint->color();
            }
        }
        if (plat::SpriteRenderer* sr = _currentSlot.get()) {
            ColorHex = ColorHex.withAlpha(0.5f);
            sr->gameObject().setActive(true);
            sr->setColor(ColorHex);
        }
    } else if (_currentSlot) {
        restorePreview();
        _currentSlot.reset();
    }
}

void PlaneBrushDragToSlots::touchUp(bool isDragged) {
    restorePreview();
    ItemDragToSlots::touchUp(isDragged);
}

bool PlaneBrushDragToSlots::canPlaceInDestArea(plat::Transform*& targetTr) {
    const bool condition = additionalConditionForPlacing.invoke(true);
    DragSlot* slot = slotInReach();
    if (!slot || !condition) {
        targetTr = nullptr;
        _currentSlot.reset();
        return false;
    }
    targetTr = &slot->transform();
    // The previewed area wins over the first slot in reach, so the drop goes where the player saw
    // the colour.
    if (plat::SpriteRenderer* previewedArea = _currentSlot.get()) {
        targetTr = &previewedArea->transform(); // the area it was held over
        _currentSlot.reset();
    }
    return true;
}

void PlaneBrushDragToSlots::touchUpInsideDestArea(plat::Transform* targetTr) {
    ItemDragToSlots::touchUpInsideDestArea(targetTr);
}

void PlaneBrushDragToSlots::touchUpOutsideDestPlace() {
    _currentSlot.reset();
    ItemDragToSlots::touchUpOutsideDestPlace();
}

} // namespace game
