/*
 * Swaps the door by switching two objects off and on, then lets the chick be dragged; a missing
 * handle skips only its own step.
 */
#include "locations/part3/mercado/CageControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/GameObject.h"

namespace game {

void CageControl::RegisterKeyPlacement() {
    if (plat::SpriteRenderer* closed = _doorClosed.get()) {
        closed->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* opened = _doorOpened.get()) {
        opened->gameObject().setActive(true);
    }
    if (ItemDefDrag_2* chick = _chick.get()) {
        chick->enableInteraction(true);
    }
}

} // namespace game
