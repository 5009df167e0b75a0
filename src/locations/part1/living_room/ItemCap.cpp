/*
 * Hides the cap's sprite at the start; once taken, the cap has the backpack switch to its empty
 * picture and turns its own sprite back on.
 */
#include "locations/part1/living_room/ItemCap.h"

#include "locations/part1/living_room/ItemBackPack.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemCap::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    if (auto* r = sr()) {
        r->setEnabled(false);
    }
}

void ItemCap::actionFinished() {
    ItemDefClick::actionFinished();
    if (ItemBackPack* p = pack.get()) {
        p->getCap();
    }
    if (auto* r = sr()) {
        r->setEnabled(true);
    }
}

} // namespace game
