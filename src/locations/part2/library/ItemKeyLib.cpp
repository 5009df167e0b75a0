/*
 * Puts a lock in front of the base drag handling. While isDraggable_ is false a press only shakes
 * the web, and moves and releases are dropped; after activateKey all three reach ItemDefDrag_2.
 */
#include "locations/part2/library/ItemKeyLib.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemKeyLib::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    // Initialize locks the key, so activateKey has to come after it.
    isDraggable_ = false;
}

void ItemKeyLib::touchDown() {
    plat::Log::line(std::string("Touch down, isDraggable = ") + (isDraggable_ ? "True" : "False"));
    if (isDraggable_) {
        ItemDefDrag_2::touchDown();
        return;
    }
    if (plat::GameObject* w = web.get()) {
        // Ends the shake of an earlier press, so quick presses do not pile up.
        engine().tweens().killTweensOf(*w, true);
        engine().tweens().shakeScale(*w, SHAKE_DUR, glm::vec3(SHAKE_STRENGTH), 10, 90.0f, true);
    }
}

void ItemKeyLib::dragged(glm::vec3 mouseWorldPos) {
    if (isDraggable_) {
        ItemDefDrag_2::dragged(mouseWorldPos);
    }
}

void ItemKeyLib::touchUp(bool isDragged) {
    // A key still in the web was never picked up, so it has nothing to drop.
    if (isDragged && isDraggable_) {
        ItemDefDrag_2::touchUp(true);
    }
}

} // namespace game
