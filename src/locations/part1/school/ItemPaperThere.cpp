/*
 * Drops the sprite's mask rule and turns on clicking, both in one call.
 */
#include "locations/part1/school/ItemPaperThere.h"

#include "platform/render/SpriteRenderer.h"

namespace game {

void ItemPaperThere::makeVisible() {
    if (auto* r = sr()) {
        r->setMaskInteraction(plat::MaskInteraction::None);
    }
    enableInteraction(true);
}

} // namespace game
