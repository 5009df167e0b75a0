/*
 * Darkens the screen except for a half-height band at the item's level, shows a looping hand over
 * it and clears everything shortly after the item is placed.
 */
#include "ui/tutorial/TutSwipe.h"

#include "interaction/items/ItemInter.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

// Only up has a swipe clip; the other directions reuse the drag clips, and an unknown value falls
// to the right.
const char* TutSwipe::getHandAnimName(SwipeDirection dir) {
    switch (dir) {
    case SwipeDirection::up:
        return TutorialManager::HAND_SWIPE_UP_NAME;
    case SwipeDirection::down:
        return TutorialManager::HAND_DRAG_DOWN_NAME;
    case SwipeDirection::left:
        return TutorialManager::HAND_DRAG_LEFT_NAME;
    case SwipeDirection::right:
    default:
        return TutorialManager::HAND_DRAG_RIGHT_NAME;
    }
}

plat::Routine TutSwipe::startTutorial(ItemInter* itemToSwipe, SwipeDirection dir, std::string message,
                                      float textPos) {
    plat::Handle<ItemInter> item(itemToSwipe);
    co_await TutorialBase::startTutorial();
    if (!tm || !item) {
        co_return;
    }
    float share = 0.5f;
    if (const plat::Camera* cam = plat::Camera::main(); cam && tm->canvasRT()) {
        const float sy = cam->worldToScreenPoint(item->transform().position()).y;
        const plat::RectTransform::Rect area = tm->canvasRT()->screenRect();
        // The item's height as a share of the canvas on screen: 700 in an area from 100 to 1300
        // gives 600 / 1200 = 0.5.
        share = area.size().y > 0.0f ? (sy - area.min.y) / area.size().y : 0.5f;
    }
    tm->hideAllElements();
    tm->showText(message, textPos);
    tm->showDarkPanel();
    tm->showLightArea(0.5f, share);
    tm->showHand(item->gameObject(), getHandAnimName(dir));
    if (tm->handTr) {
        // showHand has just put the hand on the item's origin; this raises it by half a world
        // unit.
        tm->handTr->setAnchoredPosition(tm->canvasPositionOf(item->gameObject(), {0.0f, 0.5f}));
    }
    // A destroyed item ends the wait too, so the routine cannot hang on it.
    co_await plat::WaitUntil{[item] { return !item || item->isPlaced(); }};
    tm->hideHand();
    co_await plat::WaitForSeconds{0.65f};
    tm->hideAllElements();
}

} // namespace game
