/*
 * Makes each stone's placement wait for the one below, then counts placements down until the
 * pyramid shows.
 */
#include "locations/part3/tunnel/RocksPyramidControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/GameObject.h"

namespace game {

void RocksPyramidControl::onStarted() {
    // rocks must be filled by now: with three stones the count runs 3, 2, 1, 0, and only 0 shows
    // the pyramid.
    rocksCount = static_cast<int>(rocks.size());
    for (std::size_t i = 1; i < rocks.size(); ++i) {
        if (ItemDefDrag_2* rock = rocks[i].get()) {
            rock->additionalConditionForPlacing.add([below = rocks[i - 1]] {
                const ItemDefDrag_2* b = below.get();
                return b && b->isPlaced();
            });
        }
    }
}

void RocksPyramidControl::OnRockPlaced() {
    --rocksCount;
    if (ItemDefClick* p = pyramid.get()) {
        p->gameObject().setActive(rocksCount == 0);
    }
}

} // namespace game
