/*
 * Slides a button's face between its rest position and two shifted ones. The pointer handlers pick
 * a target and changeState starts a slide, which onFrame then carries on. Shifts are added to the
 * position stored in onStarted, not to the current one, so repeated presses do not add up.
 */
#include "ui/hud/ButtLiana.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void ButtLiana::onStarted() {
    rectTr = &plat::RectTransform::of(gameObject());
    originAnchoredPos = rectTr->anchoredPosition();
    changeState(originAnchoredPos);
    timer = 0.0f;
}

void ButtLiana::changeState(glm::vec2 target) {
    // Starts from where the face is now, so a slide cut short by another event does not jump.
    currentStartPos = rectTr ? rectTr->anchoredPosition() : originAnchoredPos;
    currentTargetPos = target;
    timer = 0.0f;
}

void ButtLiana::onFrame() {
    plat::RectTransform* r = rectTr.get();
    if (!r || timer > transitionDuration) {
        return;
    }
    // Linear: 0.05 s into a 0.1 s slide from 0 to -10, the face is at -5. A duration of 0 avoids
    // the division and jumps straight to the target.
    const float t = transitionDuration <= 0.0f ? 1.0f : std::clamp(timer / transitionDuration, 0.0f, 1.0f);
    r->setAnchoredPosition(currentStartPos + (currentTargetPos - currentStartPos) * t);
    timer += engine().time().deltaTime();
}

void ButtLiana::onPointerPressed(const plat::PointerEventData&) {
    isPressed = true;
    changeState(shifted(pressedShift));
}

void ButtLiana::onPointerReleased(const plat::PointerEventData&) {
    isPressed = false;
    // If the pointer left during the press, isEntered is already false and the face goes back to
    // rest.
    changeState(isEntered ? shifted(highlightedShift) : originAnchoredPos);
}

void ButtLiana::onPointerEnter(const plat::PointerEventData&) {
    isEntered = true;
    changeState(shifted(highlightedShift));
}

void ButtLiana::onPointerExit(const plat::PointerEventData&) {
    isEntered = false;
    if (!isPressed) {
        changeState(originAnchoredPos);
    }
}

} // namespace game
