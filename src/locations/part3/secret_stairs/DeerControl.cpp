/*
 * Enables the deer's click when onAllFinished reports the horns done; the callback keeps its own
 * handle to the deer, not to this component.
 */
#include "locations/part3/secret_stairs/DeerControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/AllFinished.h"

namespace game {

void DeerControl::onStarted() {
    onAllFinished(_horns, [deer = _deer] {
        if (ItemDefClick* d = deer.get()) {
            d->enableInteraction(true);
        }
    });
}

} // namespace game
