/*
 * Activating the goal enables the door game and subscribes to its completion, which is passed on
 * as a successful last action; without a door, activation does nothing.
 */
#include "locations/part3/stone_house/LastItem_StoneHouse.h"

#include "locations/part3/stone_house/DoorController.h"

namespace game {

void LastItem_StoneHouse::activate() {
    DoorController* door = _doorMiniGame.get();
    if (!door) {
        return;
    }
    door->EnableGame();
    plat::Handle<LastItem_StoneHouse> self(this);
    door->OnMiniGameComplete.add([self] {
        if (LastItem_StoneHouse* goal = self.get()) {
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
