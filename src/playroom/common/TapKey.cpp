/*
 * Checks for the key press each frame and fires the ClickCatcher's OnClicked directly, with no
 * pointer position involved.
 */
#include "playroom/common/TapKey.h"

#include "interaction/items/ClickCatcher.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game::PlayRoom {

void TapKey::onFrame() {
    auto* input = engine().findSystem<plat::PointerInput>();
    if (!input || !input->keyboard().wasPressed(KEY)) {
        return;
    }
    ClickCatcher* target = gameObject().getComponent<ClickCatcher>();
    // Without a ClickCatcher, or with its collider missing or disabled, the key does nothing.
    const plat::Collider2D* col = target ? gameObject().getComponent<plat::Collider2D>() : nullptr;
    if (col && col->enabled()) {
        target->OnClicked.invoke();
    }
}

} // namespace game::PlayRoom
