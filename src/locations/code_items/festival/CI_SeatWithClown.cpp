/*
 * Lets the base seat update first, then invokes the start or stop event.
 */
#include "locations/code_items/festival/CI_SeatWithClown.h"

namespace game {

void CI_SeatWithClown::updateRotation(bool update) {
    Seat::updateRotation(update);
    if (update) {
        OnRotatedStarted.invoke();
    } else {
        OnRotatedStopped.invoke();
    }
}

} // namespace game
