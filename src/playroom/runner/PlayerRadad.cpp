/*
 * Drives a runner's animation, jump arc and collisions: the skeleton gives the look while a tween
 * moves the body. Initialize must come first, as it finds the skeleton and records the ground
 * height and time scales that Restart and ResetSpeedToDefault return to. isJumping and
 * isHitObstacle gate Jump, and a hit stays set until Restart. An obstacle touch is reported
 * through OnObstacleHit, and the listener decides what follows.
 */
#include "playroom/runner/PlayerRadad.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game::PlayRoom {

void PlayerRadad::Initialize() {
    skAnim = gameObject().getComponent<plat::SkeletonAnimation>();
    Loop(IDLE());
    // The completion handler is added once, but the values below are recorded at each call, so a
    // call at raised speed would make that speed the default.
    if (auto* sk = skAnim.get(); sk && !_initialized) {
        sk->onComplete.add([h = plat::Handle<PlayerRadad>(this)](plat::TrackEntry& e) {
            if (auto* self = h.get()) {
                self->OnAnimationCompleted(e);
            }
        });
    }
    _initialized = true;
    originGroundPos = transform().position().y;
    _initialSpineTimeScale = GetSpineTimeScale();
    _initialSpineJumpTimeScale = jumpTimeScale;
    _initialSpineRunTimeScale = runTimeScale;
}

void PlayerRadad::Loop(const char* animation) {
    if (auto* sk = skAnim.get()) {
        sk->setAnimation(0, animation, true);
    }
}

void PlayerRadad::StopTweens() {
    engine().tweens().killTweensOf(gameObject());
}

void PlayerRadad::StartMoving() {
    Loop(RUN());
    if (auto* sk = skAnim.get()) {
        sk->setStateTimeScale(runTimeScale);
    }
}

void PlayerRadad::SetIdleAnim() {
    Loop(IDLE());
}

void PlayerRadad::Restart() {
    isJumping = false;
    isHitObstacle = false;
    // The tween goes before the position is set, or it could lift the body off the ground again.
    StopTweens();
    glm::vec3 p = transform().position();
    p.y = originGroundPos;
    transform().setPosition(p);
}

bool PlayerRadad::Jump() {
    auto* sk = skAnim.get();
    if (isJumping || isHitObstacle || !sk) {
        return false;
    }
    isJumping = true;
    sk->setAnimation(0, JUMP(), false);
    sk->setStateTimeScale(jumpTimeScale);
    // A 0.9 s clip at a jump scale of 1.5 gives an arc of 0.6 s.
    const float duration = sk->animationDuration(JUMP()) / jumpTimeScale;
    engine()
        .tweens()
        .jumpLocal(gameObject(), transform().localPosition(), jumpPower, 1, duration)
        .setEase(plat::Ease::Linear)
        .onComplete([h = plat::Handle<PlayerRadad>(this)] {
            if (auto* self = h.get()) {
                self->isJumping = false;
            }
        });
    return true;
}

void PlayerRadad::OnAnimationCompleted(plat::TrackEntry& entry) {
    if (entry.animationName() == JUMP()) {
        Loop(RUN());
        // Loop leaves the time scale alone, so the running one is put back here, or the run would
        // keep the jump's pace.
        if (auto* sk = skAnim.get()) {
            sk->setStateTimeScale(runTimeScale);
        }
    }
}

void PlayerRadad::Catching(std::function<void()> callback) {
    auto* sk = skAnim.get();
    // Without a skeleton no completion would come, so the callback runs at once and the game-over
    // sequence goes on.
    if (!sk) {
        if (callback) {
            callback();
        }
        return;
    }
    plat::TrackEntryRef entry = sk->setAnimation(0, CATCH(), false);
    entry->onComplete.add(
        [h = plat::Handle<PlayerRadad>(this), callback = std::move(callback)](plat::TrackEntry&) {
            auto* self = h.get();
            if (!self) {
                return;
            }
            self->Loop(self->CATCH_IDLE());
            if (callback) {
                callback();
            }
        });
}

void PlayerRadad::EnableCollisionDetection(bool enable) {
    if (auto* c = gameObject().getComponent<plat::Collider2D>()) {
        c->setEnabled(enable);
    }
}

void PlayerRadad::SetToGameOverState() {
    EnableCollisionDetection(false);
    StopTweens();
    glm::vec3 p = transform().position();
    p.y = originGroundPos;
    transform().setPosition(p);
}

void PlayerRadad::SetSpineTimeScale(float t) {
    // The old scale is read before the new one is set, as their ratio carries the change over:
    // from 1 to 1.05, a run scale of 1.5 becomes 1.575. A current scale of zero skips the
    // division.
    const float current = GetSpineTimeScale();
    if (current != 0.0f) {
        jumpTimeScale *= t / current;
        runTimeScale *= t / current;
    }
    if (auto* sk = skAnim.get()) {
        sk->setTimeScale(t);
    }
}

float PlayerRadad::GetSpineTimeScale() const {
    const auto* sk = skAnim.get();
    return sk ? sk->timeScale() : 1.0f;
}

void PlayerRadad::ResetSpeedToDefault() {
    jumpTimeScale = _initialSpineJumpTimeScale;
    runTimeScale = _initialSpineRunTimeScale;
    if (auto* sk = skAnim.get()) {
        sk->setTimeScale(_initialSpineTimeScale);
    }
}

void PlayerRadad::onTriggerEntered(plat::Collider2D& other) {
    if (!other.gameObject().compareTag("Block")) {
        return;
    }
    plat::Log::line(fmt::format("Hit obstacle {} by {}", other.gameObject().name(), gameObject().name()));
    isHitObstacle = true;
    // Idle comes before the event because the listener may start the catch animation on the same
    // track, which idle would then replace.
    Loop(IDLE());
    OnObstacleHit.invoke();
}

} // namespace game::PlayRoom
