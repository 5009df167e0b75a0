/*
 * Listens for the scissors' snip and swaps the pictures of the ribbon they were dropped on: the
 * long one is hidden, the cut end and the floor piece appear, and a sound plays.
 */
#include "locations/new_year/store/RibbonControl_StoreInside.h"

#include "core/sound/SoundManager.h"
#include "locations/new_year/store/ScissorsDrag_KitchenInside.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void RibbonControl_StoreInside::onStarted() {
    if (ScissorsDrag_KitchenInside* scissors = _scissors.get()) {
        plat::Handle<RibbonControl_StoreInside> self(this);
        scissors->OnScissorsPlaced.add([self](int index) {
            if (self) {
                self->RegisterScissorsPlacement(index);
            }
        });
    }
}

void RibbonControl_StoreInside::RegisterScissorsPlacement(int ribbonIndex) {
    // An index with no matching ribbon is ignored, sound included.
    if (ribbonIndex < 0 || ribbonIndex >= static_cast<int>(_ribbons.size())) {
        return;
    }
    const Ribbon_KitchenInside& ribbon = _ribbons[static_cast<std::size_t>(ribbonIndex)];
    // Hiding the long ribbon also deactivates the drop place parented to it, which is what makes
    // the scissors refuse a second cut.
    if (plat::SpriteRenderer* sr = ribbon.LongRibbon.get()) {
        sr->gameObject().setActive(false);
    }
    for (plat::SpriteRenderer* sr : {ribbon.ShortRibbon.get(), ribbon.FloorRibbon.get()}) {
        if (sr) {
            sr->gameObject().setActive(true);
        }
    }
    SoundManager::PlaySound(_scissorsSound, 1.0f);
}

} // namespace game
