/*
 * Swaps a tied ribbon for a draggable one and ties that to the bouquet. This object starts hidden
 * while ribbonNotCut is shown; activateItemFunctionality reverses the two, and from then on the
 * drag calls decide whether the bouquet takes it.
 */
#include "locations/part1/fest_city/ItemRibbon.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/fest_city/ItemBouquet.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemRibbon::Initialize(Location* loc) {
    ItemDefDrag::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    gameObject().setActive(false);
    if (plat::GameObject* tied = ribbonNotCut.get()) {
        tied->setActive(true);
    }
}

void ItemRibbon::activateItemFunctionality() {
    gameObject().setActive(true);
    if (plat::GameObject* tied = ribbonNotCut.get()) {
        tied->setActive(false);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), scissorsSound, false, 0.0f);
}

// The right spot is not enough: the bouquet must also report itself ready. With no bouquet set, no
// place counts as the destination.
bool ItemRibbon::isOverDestPlace() {
    const ItemBouquet* b = bouquet.get();
    return ItemDefDrag::isOverDestPlace() && b && b->isReady();
}

void ItemRibbon::actionFinished() {
    ItemDefDrag::actionFinished();
    if (ItemBouquet* b = bouquet.get()) {
        b->ribbonPlaced();
    }
}

} // namespace game
