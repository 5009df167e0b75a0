#include "locations/part1/forest/ItemRadio.h"

#include "locations/part1/forest/ItemChest.h"

namespace game {

void ItemRadio::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    // The open chest shows the radio inside until it is found.
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(false);
    }
}

void ItemRadio::actionFinished() {
    ItemDefClick::actionFinished();
    if (plat::SpriteRenderer* s = sr()) {
        s->setEnabled(true);
    }
    if (ItemChest* c = chest.get()) {
        c->radioFound();
    }
}

} // namespace game
