/*
 * Counts flowers towards readiness and later swaps the loose ones for the finished bouquet;
 * ribbonPlaced does not look at the count itself.
 */
#include "locations/part1/fest_city/ItemBouquet.h"

#include "platform/scene/GameObject.h"

namespace game {

void ItemBouquet::Initialize(Location* loc) {
    ItemDefDrag::Initialize(loc);
    isReady_ = false;
    flowerCounter = 0;
    gameObject().setActive(false);
}

void ItemBouquet::actionFinished() {
    ItemDefDrag::actionFinished();
}

void ItemBouquet::addFlower() {
    if (isReady_) {
        return;
    }
    ++flowerCounter;
    // The third flower gives 3 > 2; later calls return early.
    isReady_ = flowerCounter > FLOWERS_COUNT - 1;
}

void ItemBouquet::ribbonPlaced() {
    gameObject().setActive(true);
    if (plat::GameObject* loose = flowerDestParent.get()) {
        loose->setActive(false);
    }
}

} // namespace game
