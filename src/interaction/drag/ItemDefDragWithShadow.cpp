/*
 * Shows the shadow object at rest and hides it while the piece is held or once it is placed.
 */
#include "interaction/drag/ItemDefDragWithShadow.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemDefDragWithShadow::showShadow(bool show) {
    if (plat::GameObject* s = shadow.get()) {
        s->setActive(show);
    }
}

void ItemDefDragWithShadow::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    showShadow(true);
}

void ItemDefDragWithShadow::touchDown() {
    ItemDefDrag_2::touchDown();
    showShadow(false);
}

void ItemDefDragWithShadow::touchDown(glm::vec3) {
    showShadow(false);
}

void ItemDefDragWithShadow::touchUp(bool isDragged) {
    // Must come before the base call: a successful drop reaches actionFinished in there, which
    // hides the shadow again.
    showShadow(true);
    ItemDefDrag_2::touchUp(isDragged);
}

void ItemDefDragWithShadow::actionFinished() {
    showShadow(false);
    ItemDefDrag_2::actionFinished();
}

} // namespace game
