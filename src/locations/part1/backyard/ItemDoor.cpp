/*
 * Finishing the click mirrors the door by negating its local x scale, so 1 becomes -1, then locks
 * it and unlocks the shoe.
 */
#include "locations/part1/backyard/ItemDoor.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemDoor::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    gameObject().setActive(true);
}

void ItemDoor::actionFinished() {
    ItemDefClick::actionFinished();
    enableInteraction(false);
    glm::vec3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
    if (ItemDefClick* sh = shoe.get()) {
        sh->enableInteraction(true);
    }
}

} // namespace game
