/*
 * Switches between a substitute picture and the item's own sprite: a pick-up shows the sprite, and
 * Initialize asks for the substitute. The base class does the dragging.
 */
#include "interaction/drag/ItemDefDragShaded.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemDefDragShaded::showShaded(bool show) {
    if (plat::SpriteRenderer* s = shaded.get()) {
        // The substitute stays off once isPlaced() holds, even if show is true.
        s->gameObject().setActive(show && !isPlaced());
    }
    if (plat::SpriteRenderer* own = srs()) {
        own->setEnabled(!show);
    }
}

void ItemDefDragShaded::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    showShaded(true);
}

void ItemDefDragShaded::touchDown() {
    ItemDefDrag_2::touchDown();
    showShaded(false);
}

void ItemDefDragShaded::touchDown(glm::vec3) {
    showShaded(false);
}

void ItemDefDragShaded::touchUp(bool isDragged) {
    ItemDefDrag_2::touchUp(isDragged);
    showShaded(true);
}

void ItemDefDragShaded::actionFinished() {
    showShaded(false);
    ItemDefDrag_2::actionFinished();
}

} // namespace game
