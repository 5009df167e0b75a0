/*
 * Runs two steps in order: it points at the shelf until it is open, then passes the gun to the
 * shared click step, which does its own showing and hiding. Without a location nothing is shown,
 * and without a shelf it goes straight to the gun.
 */
#include "ui/tutorial/TutGun.h"

#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ItemDefClick.h"
#include "services/AnalyticsHelper.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutClickToCollectItem.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

plat::Routine TutGun::startTutorial() {
    co_await TutorialBase::startTutorial();
    LocationForTutorial* loc = tm ? tm->tutLoc() : nullptr;
    if (!loc) {
        co_return;
    }
    plat::Handle<ItemShelf_2> shelf = loc->shelfBox;
    if (shelf) {
        tm->showDarkPanel();
        tm->showHand(shelf->gameObject(), TutorialManager::HAND_CLICK_NAME);
        tm->showLightCircle(shelf->gameObject(), 0.3f);
        tm->showText(tm->TUT_OPEN_SHELF_TEXT, 0.7f);
        // A shelf destroyed while waiting counts as opened.
        co_await plat::WaitUntil{[shelf] { return !shelf || shelf->isOpened(); }};
        if (shelf) {
            // Once open, the shelf takes no more interaction while the gun is being collected.
            shelf->enableInteraction(false);
        }
    }
    tm->hideAllElements();
    AnalyticsHelper::logTutShelfOpened();
    co_await tm->clickStep().startTutorial(loc->itemGun.get(), tm->TUT_COLLECT_ITEM_TEXT, 0.7f, false);
}

} // namespace game
