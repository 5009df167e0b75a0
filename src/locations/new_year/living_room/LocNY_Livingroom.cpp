/*
 * Hands the opening talk and its finish callback to the girl, or calls the callback at once when
 * she is absent.
 */
#include "locations/new_year/living_room/LocNY_Livingroom.h"

#include "locations/new_year/living_room/GirlControl_NYLivingroom.h"

namespace game {

void LocNY_Livingroom::ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool) {
    if (GirlControl_NYLivingroom* girl = _girl.get()) {
        girl->ShowStartDialogue(std::move(dialogProcessFinished));
    } else if (dialogProcessFinished) {
        dialogProcessFinished();
    }
}

} // namespace game
