/*
 * Wires the arrow drags to the quiver's click, which stays off until they have all finished; the
 * handle lets a destroyed quiver be skipped.
 */
#include "locations/part3/secret_stairs/QuiverControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/AllFinished.h"

namespace game {

void QuiverControl::onStarted() {
    onAllFinished(_dragableArrows, [quiver = _collectableClickCatcher] {
        if (ItemDefClick* q = quiver.get()) {
            q->enableInteraction(true);
        }
    });
}

} // namespace game
