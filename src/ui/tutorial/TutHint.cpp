/*
 * Teaches the hint on the handcuffs, then has the player move the hat and collect the handcuffs.
 * The hint part waits for two clicks, one for the item's icon and one for the hint button, and
 * after each it triggers the effect itself. It is skipped when the hint was already used or the
 * icon or bar is missing; the hat and handcuffs steps follow either way. The location is held by
 * handle and tested again between the parts, as it may go during a wait.
 */
#include "ui/tutorial/TutHint.h"

#include "core/hub/GameManager.h"
#include "core/progress/ResourceManager.h"
#include "core/run/Findable.h"
#include "core/run/Game.h"
#include "core/util/WaitForMinOfSecondsOrWhile.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsHelper.h"
#include "ui/hints/HintsController.h"
#include "ui/hud/UIGamePlay.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutClickToCollectItem.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutSwipe.h"

namespace game {

plat::Routine TutHint::startTutorial() {
    co_await TutorialBase::startTutorial();
    co_await plat::WaitForSeconds{0.3f};
    LocationForTutorial* loc = tm ? tm->tutLoc() : nullptr;
    // Without handcuffs the whole step ends here, the hat part included.
    if (!loc || !loc->handCuffs) {
        co_return;
    }
    plat::Handle<LocationForTutorial> locRef(loc);
    Findable* cuffs = loc->handCuffs->findable();
    // The 0 for missing cuffs leads to no hint, since the icon is then empty too and the block
    // below is skipped.
    const int cuffsIndex = cuffs ? cuffs->index() : 0;
    Location* running = gm && gm->game() ? gm->game()->location() : nullptr;
    plat::Handle<UIItemIcon> icon(cuffs ? cuffs->uiItemIcon() : nullptr);
    UIGamePlay* bar = gm ? gm->uiGamePlay.get() : nullptr;
    if (!ResourceManager::shared().IsHintUsedFor(running, cuffsIndex) && icon && bar) {
        // Done before the hand and the light are placed, as both are aimed at the icon.
        bar->navigateToItem(cuffsIndex);
        tm->showDarkPanel();
        tm->showHand(*icon, TutorialManager::HAND_CLICK_NAME);
        tm->showLightCircleUI(*icon, 0.3f);
        tm->showText(tm->TUT_HINT_ITEM_CLICK_TEXT, 0.4f);
        // Cleared before the wait, so a click made earlier does not end it at once.
        tm->resetHintButtonState();
        co_await plat::WaitUntil{[this] { return tm->isButtonClicked(); }};

        if (icon) {
            icon->clicked(); // as the player would: it pops up and the hint panel opens
        }
        co_await plat::WaitForSeconds{0.4f};

        tm->hideAllElements();
        tm->showDarkPanel();
        tm->showText(tm->TUT_HINT_ITEM_CLICK_TEXT, 0.4f);
        if (tm->hintButtonOnHintPanel) {
            tm->showLightCircleUI(*tm->hintButtonOnHintPanel, 0.3f);
        }
        if (tm->itemLightUITr) {
            tm->showHand(*tm->itemLightUITr, TutorialManager::HAND_CLICK_NAME);
        }
        // Cleared again, or the click on the icon would also count as the click on the hint
        // button.
        tm->resetHintButtonState();
        co_await plat::WaitUntil{[this] { return tm->isButtonClicked(); }};

        // The step uses the hint itself once the click is seen.
        if (gm && gm->hintsController) {
            gm->hintsController->onUseHintClicked();
        }
        tm->hideHand();
        tm->showLightArea(0.3f, 0.2f);
        tm->hideLightCircleUI();
        // Active only while the hint is being shown; it is turned off again below, whichever way
        // the wait ends.
        if (tm->hintPanelBlocker) {
            tm->hintPanelBlocker->gameObject().setActive(true);
        }
        // Ends after 4 s, or sooner if the icon drops back or is destroyed.
        co_await WaitForMinOfSecondsOrWhile(4.0f, [icon] { return icon && icon->isPopped(); });
        // Tested because a click on an icon that has already dropped would pop it up again.
        if (icon && icon->isPopped()) {
            icon->clicked(); // it drops back
        }
        if (tm->hintPanelBlocker) {
            tm->hintPanelBlocker->gameObject().setActive(false);
        }
        tm->hideAllElements();
        AnalyticsHelper::logTutHintUsed();
        co_await plat::WaitForSeconds{0.5f};
    }
    // Also reached when the hint part was skipped.
    tm->hideAllElements();
    if (!locRef) {
        co_return;
    }
    // The hat must accept interaction before the swipe step asks the player to move it.
    if (ItemInter* hat = locRef->itemHat.get()) {
        hat->enableInteraction(true);
    }
    co_await tm->swipeStep().startTutorial(locRef->itemHat.get(), SwipeDirection::right,
                                           tm->TUT_MOVE_HAT_TEXT, 0.4f);
    AnalyticsHelper::logTutHatMoved();
    // The swipe step waits for the player, so the location is tested once more before its
    // handcuffs are read.
    if (!locRef) {
        co_return;
    }
    co_await tm->clickStep().startTutorial(locRef->handCuffs.get(), tm->TUT_COLLECT_ITEM_TEXT, 0.35f, false);
    AnalyticsHelper::logTutHandcuffsCollected();
}

} // namespace game
