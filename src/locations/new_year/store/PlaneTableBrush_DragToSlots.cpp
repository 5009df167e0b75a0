/*
 * Keeps the brush shifted by its starting x distance from _parent: with the parent at 1.0 and the
 * brush at 0.6, a finger at 2.0 reaches the base drag as 1.6.
 */
#include "locations/new_year/store/PlaneTableBrush_DragToSlots.h"

#include "platform/scene/GameObject.h"

namespace game {

void PlaneTableBrush_DragToSlots::onStarted() {
    if (plat::GameObject* p = _parent.get()) {
        _offsetX = p->transform().position().x - transform().position().x;
    }
    ItemDragToSlots::onStarted();
}

void PlaneTableBrush_DragToSlots::touchDown() {
    ItemDragToSlots::touchDown();
    glm::vec3 p = transform().position();
    p.x -= _offsetX;
    transform().setPosition(p);
}

void PlaneTableBrush_DragToSlots::dragged(glm::vec3 mouseWorldPos) {
    mouseWorldPos.x -= _offsetX;
    ItemDragToSlots::dragged(mouseWorldPos);
}

} // namespace game
