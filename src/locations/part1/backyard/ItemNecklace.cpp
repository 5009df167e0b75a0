/*
 * Switches off both the object and its sprite renderer at the start, so activating the object does
 * not enable the sprite; finishing the action does, and calls the chair's playLast.
 */
#include "locations/part1/backyard/ItemNecklace.h"

#include "locations/part1/backyard/ItemChair.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemNecklace::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
    gameObject().setActive(false);
}

void ItemNecklace::actionFinished() {
    ItemDefClick::actionFinished();
    if (auto* r = sr()) {
        r->setEnabled(true);
    }
    if (ItemChair* c = chair.get()) {
        c->playLast();
    }
}

} // namespace game
