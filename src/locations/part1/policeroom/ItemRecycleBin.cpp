/*
 * Ignores clicks until putPaperCrumpledIn has been called; a single paper is enough, and only
 * Initialize clears the flag again.
 */
#include "locations/part1/policeroom/ItemRecycleBin.h"

#include "locations/part1/policeroom/ItemPaperTop.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemRecycleBin::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    isReadyForCollect_ = false;
}

void ItemRecycleBin::clicked() {
    if (!isReadyForCollect_) {
        return;
    }
    if (ItemPaperTop* top = paperTop.get()) {
        if (plat::Collider2D* c = top->attachedCollider()) {
            // Once the bin is taken, the top paper must not take more double clicks, as new copies
            // would be thrown at a collected bin.
            c->setEnabled(false);
        }
    }
    ItemDefClick::clicked();
    if (finalSprite) {
        if (auto* sr = gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setSprite(finalSprite);
        }
    }
}

} // namespace game
