/*
 * Hands the goal over to the clue scene and reports it complete when that scene raises
 * OnClueComplete.
 */
#include "locations/new_year/living_room/LastItem_NY_Livingroom.h"

#include "locations/new_year/living_room/ClueControl_NYLivingroom.h"

namespace game {

void LastItem_NY_Livingroom::activate() {
    ClueControl_NYLivingroom* clue = _clue.get();
    if (!clue) {
        return;
    }
    // On a repeated activation, a second listener would report the completion twice.
    if (!_subscribed) {
        _subscribed = true;
        plat::Handle<LastItem_NY_Livingroom> self(this);
        clue->OnClueComplete.add([self] {
            if (self) {
                self->lastActionCompletedCallback(true);
            }
        });
    }
    clue->EnableClue();
}

} // namespace game
