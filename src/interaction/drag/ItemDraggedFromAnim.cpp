/*
 * Adds a sprite switch and an event to the base drag steps: the base step runs first, then the
 * renderer is turned on or off, and the event fires last, so listeners see both already done.
 */
#include "interaction/drag/ItemDraggedFromAnim.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemDraggedFromAnim::showSprite(bool show) {
    if (auto* sr = gameObject().getComponent<plat::SpriteRenderer>()) {
        sr->setEnabled(show);
    }
}

void ItemDraggedFromAnim::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    showSprite(false);
}

void ItemDraggedFromAnim::touchDown() {
    ItemDefDrag_2::touchDown();
    showSprite(true);
    OnTouchDown.invoke();
}

void ItemDraggedFromAnim::touchUp(bool isDragged) {
    ItemDefDrag_2::touchUp(isDragged);
    showSprite(false);
    OnTouchUp.invoke(isPlaced());
}

} // namespace game
