/*
 * Hands the goal over to the bear: activation drops the mango, and the bear's OnActionCompleted
 * reports the goal done; without a bear neither happens.
 */
#include "locations/part3/forest_edge/LastItem_ForestEdge.h"

#include "locations/part3/forest_edge/ForestEdgeBearControl.h"

namespace game {

void LastItem_ForestEdge::activate() {
    ForestEdgeBearControl* bear = _forestEdgeBearControl.get();
    if (!bear) {
        return;
    }
    bear->DropMango();
    plat::Handle<LastItem_ForestEdge> self(this);
    bear->OnActionCompleted.add([self] {
        if (LastItem_ForestEdge* goal = self.get()) {
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
