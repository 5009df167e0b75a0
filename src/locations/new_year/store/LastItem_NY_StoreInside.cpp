/*
 * Enables the clue on activation and, once the clue reports completion, runs the conversation as a
 * routine that reports the goal done at its end.
 */
#include "locations/new_year/store/LastItem_NY_StoreInside.h"

#include "core/run/Location.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/new_year/store/CluePaper_StoreInside.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void LastItem_NY_StoreInside::activate() {
    CluePaper_StoreInside* clue = _clue.get();
    if (!clue) {
        return;
    }
    clue->EnableClue();
    plat::Handle<LastItem_NY_StoreInside> self(this);
    clue->OnClueComplete.add([self] {
        // The flag is set before the routine starts and stays set, so a repeated completion cannot
        // open a second talk.
        if (self && !self->talking_) {
            self->talking_ = true;
            self->startRoutine(self->conversation());
        }
    });
}

plat::Routine LastItem_NY_StoreInside::conversation() {
    Location* loc = location();
    if (!loc || !locSpecTexts) {
        co_return;
    }
    co_await loc->MakeConversation(_cloud.get(), true, locSpecTexts->SherifAndCashierConversation);
    lastActionCompletedCallback(true);
}

} // namespace game
