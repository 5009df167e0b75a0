/*
 * Starts the table's puzzle when the goal is activated and reports completion the first time the
 * door is entered; _completed swallows later entries, and with no door nothing is wired to finish
 * the goal.
 */
#include "locations/part3/secret_stairs/LastItem_SecretStairs.h"

#include "locations/part3/secret_stairs/DoorControl.h"
#include "locations/part3/secret_stairs/WoodTableControl.h"

namespace game {

void LastItem_SecretStairs::activate() {
    if (WoodTableControl* table = _tableControl.get()) {
        table->EnableMiniGame();
    }
    DoorControl* door = _doorControl.get();
    if (!door) {
        return;
    }
    plat::Handle<LastItem_SecretStairs> self(this);
    door->OnDoorEntered.add([self] {
        if (LastItem_SecretStairs* goal = self.get(); goal && !goal->_completed) {
            goal->_completed = true;
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
