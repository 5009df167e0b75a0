/*
 * Teaches a drag with two coroutines. The step shows the panel, the light and the text, starts the
 * hand as a separate routine on the tutorial manager and waits for the item to be placed. The
 * hand's routine loops without end, so the step has to stop it and its tween before hiding
 * everything.
 */
#include "ui/tutorial/TutDragItem.h"

#include "interaction/items/ItemInter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/tutorial/CanvasPositioningExtensions.h"
#include "ui/tutorial/LocationForTutorial.h"
#include "ui/tutorial/TutorialManager.h"

namespace game {

plat::Routine TutDragItem::startTutorial(ItemInter* itemToDrag, plat::GameObject* targetItem,
                                         std::string message) {
    plat::Handle<ItemInter> item(itemToDrag);
    plat::Handle<plat::GameObject> target(targetItem);
    co_await TutorialBase::startTutorial();
    if (!tm) {
        co_return;
    }
    tm->hideAllElements();
    tm->showDarkPanel();
    tm->showLightAreaAbsPos(0.7f, 0.35f);
    tm->showText(message, 0.7f);
    LocationForTutorial* loc = tm->tutLoc();
    // The hand starts at the location's crumpled paper, while the wait below watches itemToDrag.
    // Without a location or paper the start is null and the hand begins at the canvas centre.
    ItemInter* start = loc ? loc->paperCrumpledDrag.get() : nullptr;
    plat::RoutineHandle hand =
        tm->startRoutine(showMovingHand(start ? &start->gameObject() : nullptr, target.get()));
    // An item that was destroyed counts as done, so the step cannot hang.
    co_await plat::WaitUntil{[item] { return !item || item->isPlaced(); }};
    co_await plat::WaitForSeconds{0.3f};
    // The hand's move runs in the tween manager, apart from the routine, so it is ended as well as
    // the routine.
    if (tm->handTr) {
        tm->engine().tweens().killTweensOf(tm->handTr->gameObject());
    }
    tm->stopRoutine(hand);
    tm->hideAllElements();
}

plat::Routine TutDragItem::showMovingHand(plat::GameObject* trStart, plat::GameObject* trEnd) {
    plat::Handle<plat::GameObject> from(trStart);
    plat::Handle<plat::GameObject> to(trEnd);
    if (!tm || !tm->handTr || !tm->canvasRT()) {
        co_return;
    }
    plat::RectTransform& canvas = *tm->canvasRT();
    // Projects an object's position, shifted by a world offset, through the main camera onto the
    // canvas. Without the object or the camera it gives the centre.
    auto canvasPoint = [&canvas](const plat::Handle<plat::GameObject>& go, glm::vec3 offset) {
        const plat::Camera* cam = plat::Camera::main();
        if (!go || !cam) {
            return glm::vec2(0.0f);
        }
        const glm::vec3 screen = cam->worldToScreenPoint(go->transform().position() + offset);
        return glm::vec2(CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, glm::vec2(screen)));
    };
    // Both points are worked out once, before the loop, so the hand repeats the same path even if
    // the objects move meanwhile.
    const glm::vec2 startPoint = canvasPoint(from, {0.1f, 0.35f, 0.0f});
    const glm::vec2 endPoint = canvasPoint(to, {0.3f, 0.3f, 0.3f});
    plat::RectTransform& hand = *tm->handTr;
    hand.gameObject().setActive(true);
    // Drops what an earlier step left playing on the hand.
    if (tm->handSkAnim) {
        tm->handSkAnim->clearTracks();
    }
    hand.setAnchoredPosition(startPoint);
    co_await plat::WaitForSeconds{0.5f};
    for (;;) {
        // Stays zero when the hand has no skeleton, so the waits for the clips take no time and
        // only the movement is left.
        float clip = 0.0f;
        if (tm->handSkAnim) {
            tm->handSkAnim->setAnimation(0, "drag_1", false);
            clip = tm->handSkAnim->animationDuration("drag_1");
        }
        co_await plat::WaitForSeconds{clip};
        // Resumes when the move ends, so the second clip plays at the target. With clips of 1 s
        // each, one round takes 1 + 1.5 + 1 + 0.5 + 0.5 = 4.5 s.
        co_await tm->engine().tweens().moveLocal(hand.gameObject(), glm::vec3(endPoint, 0.0f), 1.5f);
        if (tm->handSkAnim) {
            tm->handSkAnim->setAnimation(0, "drag_2", false);
            clip = tm->handSkAnim->animationDuration("drag_2");
        }
        co_await plat::WaitForSeconds{clip};
        co_await plat::WaitForSeconds{0.5f};
        // Jumps back without a tween, then rests for half a second before the next round.
        hand.setAnchoredPosition(startPoint);
        co_await plat::WaitForSeconds{0.5f};
    }
}

} // namespace game
