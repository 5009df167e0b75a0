/*
 * Moves the camera object and changes the camera's orthographic size with paired tweens, sending
 * the public focus calls through one private method. The start position and size are recorded once
 * in onStarted; the calls that go back to the origin read them, so they need that step to have
 * run. A new focus call does not cancel the tweens of an earlier one; KillTweens is the separate
 * step for that.
 */
#include "core/camera/CamFocuser.h"

#include "core/camera/CamFocusData.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void CamFocuser::onStarted() {
    originPos_ = transform().position();
    originLocalPos_ = transform().localPosition();
    // Without a camera the size keeps its default of 5, while the positions are still recorded.
    if (auto* c = cam.get()) {
        originSize_ = c->orthographicSize();
    }
}

// The move tween acts on this component's object and the zoom tween on the camera, with the same
// duration, delay and ease so that they run in step. An empty ease leaves both on the tween
// system's own default.
void CamFocuser::focus(glm::vec3 target, bool local, float orthoSize, float duration, float delay,
                       std::optional<plat::Ease> ease, std::function<void()> onComplete) {
    auto& tweens = engine().tweens();
    plat::TweenRef move = local ? tweens.moveLocal(gameObject(), target, duration)
                                : tweens.move(gameObject(), target, duration);
    if (ease) {
        move.setEase(*ease);
    }
    if (delay > 0.0f) {
        move.setDelay(delay);
    }
    plat::Camera* c = cam.get();
    // With no camera there is no size tween to carry the callback, so the move carries it and the
    // caller is still told. The return also keeps onComplete from being moved from twice.
    if (!c) {
        if (onComplete) {
            move.onComplete(std::move(onComplete));
        }
        return;
    }
    plat::TweenRef zoom = tweens.orthoSize(*c, orthoSize, duration);
    if (ease) {
        zoom.setEase(*ease);
    }
    if (delay > 0.0f) {
        zoom.setDelay(delay);
    }
    if (onComplete) {
        zoom.onComplete(std::move(onComplete));
    }
}

// Takes x and y from the focus point but z from the camera object, so the view slides without
// changing depth: a point at (3, 2, 0) with the object at z -10 gives the target (3, 2, -10).
void CamFocuser::focusOnPosition(const CamFocusData& data, std::function<void()> onComplete) {
    const glm::vec3 p = data.transform().position();
    focus({p.x, p.y, transform().position().z}, false, data.camOrthoSize, data.focusAnimDuration, 0.0f,
          data.ease, std::move(onComplete));
}

void CamFocuser::focusOnPosition(glm::vec3 targetPos, float orthoSize, float duration,
                                 std::function<void()> onComplete) {
    focus({targetPos.x, targetPos.y, transform().position().z}, false, orthoSize, duration, 0.0f,
          std::nullopt, std::move(onComplete));
}

void CamFocuser::focusOnLocalPosition(glm::vec3 targetPos, float orthoSize, float duration,
                                      std::function<void()> onComplete) {
    focusOnLocalPosition(targetPos, orthoSize, duration, 0.0f, std::move(onComplete));
}

void CamFocuser::focusOnLocalPosition(glm::vec3 targetPos, float orthoSize, float duration, float delay,
                                      std::function<void()> onComplete) {
    // The local move keeps the camera's current world z as its z, as the game always had it.
    focus({targetPos.x, targetPos.y, transform().position().z}, true, orthoSize, duration, delay,
          std::nullopt, std::move(onComplete));
}

void CamFocuser::focusOnOriginPos(float duration, std::function<void()> onComplete) {
    focus(originPos_, false, originSize_, duration, 0.0f, std::nullopt, std::move(onComplete));
}

// The two tweens have different targets, the object and the camera, so each needs its own kill.
void CamFocuser::KillTweens() {
    auto& tweens = engine().tweens();
    tweens.killTweensOf(gameObject(), false);
    if (auto* c = cam.get()) {
        tweens.killTweensOf(*c, false);
    }
}

// Jumps back at once, without a tween and without stopping any that are running.
void CamFocuser::resetToDefaultSize() {
    transform().setPosition(originPos_);
    if (auto* c = cam.get()) {
        c->setOrthographicSize(originSize_);
    }
}

} // namespace game
