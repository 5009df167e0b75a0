/*
 * Once the match is placed, loops the burning clip, makes the newspaper touchable and hides its
 * dark version.
 */
#include "locations/part2/library/CandleControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"

namespace game {

void CandleControl::matchPlaced() {
    playClip(candleAnim, BURNING, true);
    if (ItemDefClick* n = newspaper.get()) {
        n->enableInteraction(true);
    }
    setShown(newspaperDark, false);
}

} // namespace game
