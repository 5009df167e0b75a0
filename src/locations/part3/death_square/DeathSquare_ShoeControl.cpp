/*
 * Lets either shoe be placed only while the boot still exists and reports itself placed; a missing
 * boot therefore keeps both shoes off.
 */
#include "locations/part3/death_square/DeathSquare_ShoeControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"

namespace game {

void DeathSquare_ShoeControl::onStarted() {
    plat::Handle<ItemMovedAfterSwiped> boot = _swipeableShoe;
    for (ItemDefDrag_2* shoe : {_leftShoe.get(), _rightShoe.get()}) {
        if (shoe) {
            shoe->additionalConditionForPlacing.add([boot] { return boot && boot->isPlaced(); });
        }
    }
}

} // namespace game
