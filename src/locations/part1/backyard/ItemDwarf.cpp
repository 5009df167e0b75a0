/*
 * When the swipe is finished, starts the flower towards local height flowerClickPos, makes it
 * clickable at once and locks the dwarf.
 */
#include "locations/part1/backyard/ItemDwarf.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemDwarf::actionFinished() {
    ItemDefSwipe::actionFinished();
    if (ItemDefClick* f = flower.get()) {
        engine().tweens().moveLocalY(f->gameObject(), flowerClickPos, kFlowerRise);
        f->enableInteraction(true);
    }
    enableInteraction(false);
}

} // namespace game
