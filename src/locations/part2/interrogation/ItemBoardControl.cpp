/*
 * Counts the papers put into an open dossier and allows the closing click only after the last one;
 * that click swaps the open dossier for the closed one.
 */
#include "locations/part2/interrogation/ItemBoardControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void ItemBoardControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    itemInDossierCounter_ = 0;
    setShown(dossierOpened, true);
    setShown(dossierClosed, false);
    enableInteraction(false);
}

void ItemBoardControl::photoOnBoardBecameVisible() {
    if (ItemInter* p = photo.get()) {
        p->enableInteraction(true);
    }
}

void ItemBoardControl::itemPutInDossier() {
    // The count runs 0, 1, 2 and stays there, so a late extra call cannot enable the click again
    // after the dossier was closed.
    if (itemInDossierCounter_ >= ITEMS_IN_DOSSIER) {
        return;
    }
    if (++itemInDossierCounter_ == ITEMS_IN_DOSSIER) {
        enableInteraction(true);
    }
}

void ItemBoardControl::clicked() {
    ItemInter::clicked();
    enableInteraction(false);
    setShown(dossierOpened, false);
    setShown(dossierClosed, true);
}

} // namespace game
