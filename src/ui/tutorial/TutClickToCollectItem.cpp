/*
 * One tutorial step for one item: darken the screen, light the item and its icon, show the text
 * and the hand, then wait until the item is found, placed or gone. Everything shown is hidden
 * again before the coroutine ends, so steps can follow one another.
 */
#include "ui/tutorial/TutClickToCollectItem.h"

#include "core/run/Findable.h"
#include "interaction/items/ItemInter.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/UIItemIcon.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

plat::Routine TutClickToCollectItem::startTutorial(ItemInter* itemInter, std::string tutText, float textPos,
                                                   float delayLightCircles, bool isDoubleClick) {
    // Held by handle because the item may be destroyed during any of the waits.
    plat::Handle<ItemInter> item(itemInter);
    co_await TutorialBase::startTutorial();
    if (!tm || !item) {
        co_return;
    }
    tm->showDarkPanel();
    plat::Handle<Findable> findable(item->gameObject().getComponent<Findable>());
    if (findable) {
        if (UIItemIcon* icon = findable->uiItemIcon()) {
            tm->showLightCircleUI(*icon, 0.25f);
        }
        // A findable item waits the delay twice: with 0.5 s its icon lights at once, the text
        // comes after 0.5 s and the item lights after 1 s.
        co_await plat::WaitForSeconds{delayLightCircles};
    }
    tm->showText(tutText, textPos);
    co_await plat::WaitForSeconds{delayLightCircles};
    if (!item) {
        co_return;
    }
    tm->showLightCircle(item->gameObject(), 0.25f);
    tm->showHand(item->gameObject(),
                 isDoubleClick ? TutorialManager::HAND_DOUBLE_CLICK_NAME : TutorialManager::HAND_CLICK_NAME);
    if (!isDoubleClick && tm->handTr) {
        tm->handTr->setAnchoredPosition(tm->canvasPositionOf(item->gameObject(), {0.0f, 0.2f}));
    }
    // A destroyed item also ends the wait, which could otherwise never finish.
    co_await plat::WaitUntil{
        [item, findable] { return !item || (findable && findable->isFound()) || item->isPlaced(); }};
    tm->hideAllElements();
    co_await plat::WaitForSeconds{0.5f};
}

} // namespace game
