/*
 * Keeps the plane as an unseen click target until it is taken. Initialize hides the object and
 * shows the wingless plane; activation brings the object back with its sprite off, and the click
 * swaps the wingless picture for this sprite.
 */
#include "locations/part1/garage/ItemPlane.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemPlane::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    gameObject().setActive(false);
    if (plat::GameObject* p = planeNoWing.get()) {
        p->setActive(true);
    }
}

void ItemPlane::activateItemFunctionality() {
    gameObject().setActive(true);
    if (plat::SpriteRenderer* r = sr()) {
        r->setEnabled(false); // a click target over the wingless plane and its wing
    }
}

void ItemPlane::clicked() {
    ItemDefClick::clicked();
    if (plat::GameObject* p = planeNoWing.get()) {
        p->setActive(false);
    }
    if (plat::SpriteRenderer* r = sr()) {
        r->setEnabled(true);
    }
}

} // namespace game
