/*
 * Keeps the worm inactive until its controller activates it, then clickable but undrawn until it
 * is found.
 */
#include "locations/part1/forest/ItemWorm.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemWorm::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    gameObject().setActive(false);
}

void ItemWorm::activateItemFunctionality() {
    gameObject().setActive(true);
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(false); // the skeleton shows the worm
    }
    plat::Log::info("LOC__", "ACTIVATED");
}

void ItemWorm::actionFinished() {
    ItemDefClick::actionFinished();
    if (plat::SpriteRenderer* s = sr()) {
        // The controller hides the skeleton on the find, so the sprite must now show the worm.
        s->setEnabled(true);
    }
}

} // namespace game
