/*
 * Lets the pot be placed and lifted again repeatedly, keeping in isInTargetPos_ whether it stands
 * in its place.
 */
#include "locations/part2/velmira_house/ItemPot.h"

#include "locations/kit/SceneRefs.h"

namespace game {

void ItemPot::Initialize(Location* loc) {
    ItemDefDrag_2::Initialize(loc);
    setShown(potAnim, false);
}

void ItemPot::actionFinished() {
    ItemDefDrag_2::actionFinished();
    setShown(potAnim, true);
    // Placed, yet free to be taken off again.
    ResetItem();
    enableInteraction(true);
    isInTargetPos_ = true;
    bringToCustomLayer(srs(), defLayerName(), defSortOrder());
}

void ItemPot::touchDown() {
    ItemDefDrag_2::touchDown();
    setShown(potAnim, false);
    // Announced only when lifted from its place; clearing the flag below prevents a repeat until
    // it is placed again.
    if (isInTargetPos_) {
        OnPotIsFree.invoke();
    }
    isInTargetPos_ = false;
}

} // namespace game
