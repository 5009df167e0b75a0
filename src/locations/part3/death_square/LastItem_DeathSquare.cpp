/*
 * Activation turns on the clue and then waits for the door's OnDoorClicked to complete the goal;
 * without a door nothing is registered.
 */
#include "locations/part3/death_square/LastItem_DeathSquare.h"

#include "locations/part3/death_square/DoorControl_DeathSquare.h"
#include "locations/part3/death_square/RadadControl_DeathSquare.h"
#include "platform/log/Log.h"

namespace game {

void LastItem_DeathSquare::activate() {
    plat::Log::line("LB__ DeathSquare last item activated");
    if (RadadControl_DeathSquare* radad = _radad.get()) {
        radad->EnableClue();
    }
    DoorControl_DeathSquare* door = _door.get();
    if (!door) {
        return;
    }
    plat::Handle<LastItem_DeathSquare> self(this);
    door->OnDoorClicked.add([self] {
        if (LastItem_DeathSquare* goal = self.get(); goal && !goal->_completed) {
            // Set before the callback, so a further door click, even one raised from inside it,
            // cannot complete the goal twice.
            goal->_completed = true;
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
