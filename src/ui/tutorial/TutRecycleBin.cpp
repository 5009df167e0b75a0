/*
 * Leads the player through three actions in one routine, tapping the paper, dragging it to its
 * target and tapping the bin, and suspends on the manager's click and drag steps in between.
 */
#include "ui/tutorial/TutRecycleBin.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/items/ItemInter.h"
#include "services/AnalyticsHelper.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutClickToCollectItem.h"
#include "ui/tutorial/TutDragItem.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

plat::Routine TutRecycleBin::startTutorial() {
    co_await TutorialBase::startTutorial();
    LocationForTutorial* loc = tm ? tm->tutLoc() : nullptr;
    if (!loc) {
        co_return;
    }
    // A handle rather than the raw pointer: the location may be destroyed while a step waits for
    // the player, so it is tested again after the first two.
    plat::Handle<LocationForTutorial> locRef(loc);
    co_await tm->clickStep().startTutorial(loc->paperTopForDrag.get(), tm->CRUMPLE_PAPER_MSG, 0.1f, true);
    AnalyticsHelper::logTutPaperCrumpled();
    if (!locRef) {
        co_return;
    }
    co_await tm->dragStep().startTutorial(locRef->paperCrumpledDrag.get(), locRef->paperDragTarget.get(),
                                          tm->THROW_PAPER_MSG);
    AnalyticsHelper::logTutPaperThrown();
    tm->hideAllElements();
    if (!locRef) {
        co_return;
    }
    co_await tm->clickStep().startTutorial(locRef->recycleBin.get(), tm->TUT_COLLECT_ITEM_TEXT, 0.3f, false);
}

} // namespace game
