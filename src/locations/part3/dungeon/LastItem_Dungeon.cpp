/*
 * Enables the clue when this last goal is activated and reports success once it completes.
 */
#include "locations/part3/dungeon/LastItem_Dungeon.h"

#include "locations/part3/dungeon/DungeonClueControl.h"

namespace game {

void LastItem_Dungeon::activate() {
    DungeonClueControl* clue = _clue.get();
    if (!clue) {
        return;
    }
    clue->EnableClue();
    plat::Handle<LastItem_Dungeon> self(this);
    clue->OnClueCompleted.add([self] {
        // The flag is set before invoking, so a repeated or nested completion cannot report the
        // goal twice.
        if (LastItem_Dungeon* goal = self.get(); goal && !goal->_completed) {
            goal->_completed = true;
            goal->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
