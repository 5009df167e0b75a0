/*
 * Swaps the coin's sprite while it is held: Initialize remembers the one found on the renderer,
 * touchDown shows dragSprite and touchUp puts the remembered one back.
 */
#include "locations/new_year/store_outside/VendingCoin.h"

#include "platform/render/SpriteRenderer.h"

namespace game {

void VendingCoin::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    if (plat::SpriteRenderer* sr = srs()) {
        originSprite_ = sr->sprite();
    }
}

void VendingCoin::touchDown() {
    ItemDefDrag_2::touchDown();
    show(dragSprite);
}

void VendingCoin::touchUp(bool isDragged) {
    ItemDefDrag_2::touchUp(isDragged);
    show(originSprite_);
}

void VendingCoin::show(const std::optional<plat::Sprite>& sprite) {
    plat::SpriteRenderer* sr = srs();
    // An unset sprite leaves the current picture as it is.
    if (sr && sprite) {
        sr->setSprite(sprite);
    }
}

} // namespace game
