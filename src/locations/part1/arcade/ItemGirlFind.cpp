/*
 * Keeps the findable girl hidden until activate puts her in the jumping girl's place. Initialize
 * turns off both object and sprite, so activate has to turn both on.
 */
#include "locations/part1/arcade/ItemGirlFind.h"

#include "locations/part1/arcade/Girl.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemGirlFind::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(false);
    }
    gameObject().setActive(false);
}

void ItemGirlFind::activate() {
    if (Girl* g = jumpingGirl.get()) {
        g->gameObject().setActive(false);
    }
    gameObject().setActive(true);
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(true);
    }
}

} // namespace game
