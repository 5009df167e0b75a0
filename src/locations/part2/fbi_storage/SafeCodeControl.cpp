/*
 * Takes the safe from locked to open in stages, with the two shape flags and isUnlocked_ as its
 * state. Both shapes make the safe clickable, a click zooms in and wakes its buttons, and a click
 * outside undoes that. Unlocking ends this back and forth for good and starts a routine that turns
 * the wheel, opens the safe and sends the camera back.
 */
#include "locations/part2/fbi_storage/SafeCodeControl.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "interaction/goals/ItemSafeBase.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SafeCodeControl::onStarted() {
    if (ItemSafeBase* s = safe.get()) {
        s->setUp(std::vector<int>(PASSWORD.begin(), PASSWORD.end()), MAX_DIGIT);
        // The buttons stay dead until safeClicked has zoomed in on them.
        s->enableButtonsInteraction(false);
    }
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser_ = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    setShown(outsideClicker, false);
}

void SafeCodeControl::trianglePlaced() {
    isTrianglePlaced_ = true;
    shapePlaced();
}

void SafeCodeControl::hexagonPlaced() {
    isHexagonPlaced_ = true;
    shapePlaced();
}

void SafeCodeControl::shapePlaced() {
    // The shapes may come in either order; the one placed second enables the safe.
    if (isTrianglePlaced_ && isHexagonPlaced_) {
        if (ItemSafeBase* s = safe.get()) {
            s->enableInteraction(true);
        }
    }
}

void SafeCodeControl::safeClicked() {
    // Once the safe is unlocked, a click must not zoom in again while the opening routine runs.
    if (isUnlocked_) {
        return;
    }
    if (CamFocuser* focuser = camFocuser_.get(); focuser && camFocusData) {
        focuser->focusOnPosition(*camFocusData, nullptr);
    }
    setShown(outsideClicker, true);
    if (ClickCatcher* c = outsideClicker.get()) {
        c->enableInteraction(true);
    }
    if (ItemSafeBase* s = safe.get()) {
        s->enableButtonsInteraction(true);
    }
}

void SafeCodeControl::safeOutsideClicked() {
    if (CamFocuser* focuser = camFocuser_.get()) {
        focuser->focusOnOriginPos(ZOOM_BACK_DUR, nullptr);
    }
    setShown(outsideClicker, false);
    // Only the buttons go dead here; the safe itself stays clickable, so the player can zoom in
    // again.
    if (ItemSafeBase* s = safe.get()) {
        s->enableButtonsInteraction(false);
    }
}

void SafeCodeControl::safeUnlocked() {
    // The last digit can match only once: the buttons go dead at once.
    if (isUnlocked_) {
        return;
    }
    isUnlocked_ = true;
    if (ClickCatcher* c = outsideClicker.get()) {
        // The catcher is disabled now but hidden only at the end of the routine, so no outside
        // click pulls the camera back during the opening.
        c->enableInteraction(false);
    }
    if (ItemSafeBase* s = safe.get()) {
        s->enableButtonsInteraction(false);
        s->enableInteraction(false);
    }
    startRoutine(openAndZoomBack());
}

plat::Routine SafeCodeControl::openAndZoomBack() {
    // Each turn is awaited before the next starts, 0.8 + 0.7 + 0.6 = 2.1 seconds in all; without a
    // wheel the safe opens at once.
    if (plat::GameObject* wheel = safeLock.get()) {
        auto& tweens = engine().tweens();
        plat::TweenRef turn = tweens.rotate(*wheel, {0.0f, 0.0f, -60.0f}, 0.8f).setEase(plat::Ease::Linear);
        co_await turn;
        turn = tweens.rotate(*wheel, {0.0f, 0.0f, 25.0f}, 0.7f);
        co_await turn;
        turn = tweens.rotate(*wheel, {0.0f, 0.0f, -20.0f}, 0.6f);
        co_await turn;
    }
    if (ItemSafeBase* s = safe.get()) {
        s->openSafe(true);
    }
    co_await plat::WaitForSeconds{OPENED_ZOOM_BACK_DELAY};
    setShown(outsideClicker, false);
    if (CamFocuser* focuser = camFocuser_.get()) {
        focuser->focusOnOriginPos(OPENED_ZOOM_BACK_DUR, nullptr);
    }
}

} // namespace game
