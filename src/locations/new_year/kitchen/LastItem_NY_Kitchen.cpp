/*
 * Runs the goal as one coroutine: a talk, the fruit matching, then a second talk, after which the
 * base goal is told it is complete.
 */
#include "locations/new_year/kitchen/LastItem_NY_Kitchen.h"

#include "core/run/Location.h"
#include "core/texts/LocationSpecificText.h"
#include "locations/new_year/kitchen/GirlControl_Kitchen.h"
#include "locations/new_year/kitchen/MahjongControl_Kitchen.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

void LastItem_NY_Kitchen::activate() {
    startRoutine(chain());
}

plat::Routine LastItem_NY_Kitchen::chain() {
    Location* loc = location();
    if (!loc || !locSpecTexts) {
        co_return;
    }
    co_await loc->MakeConversation(_cloud.get(), false,
                                   locSpecTexts->SherifAndWifeConversationAfterFindingAllItems);
    if (GirlControl_Kitchen* girl = _girl.get()) {
        girl->EnableFruitList();
    }
    // The flag is shared because the callback stays registered with the matching and may outlive
    // this coroutine's frame.
    auto complete = std::make_shared<bool>(false);
    if (MahjongControl_Kitchen* clue = _clue.get()) {
        clue->EnableClue();
        clue->OnComplete.add([complete] { *complete = true; });
    }
    co_await plat::WaitUntil{[complete] { return *complete; }};
    // The wait can span many frames, so the location is looked up again, not reused from before.
    loc = location();
    if (!loc) {
        co_return;
    }
    co_await loc->MakeConversation(_cloud.get(), true, locSpecTexts->SherifAndWifeConversationAfterClue);
    lastActionCompletedCallback(true);
}

} // namespace game
