/*
 * Plays one duck's show cycle and its burst as two routines over a shared state. activate starts
 * the cycle of waiting, flipping up, standing and flipping down; shoot stops that cycle and runs
 * the burst instead. Both end in hidden, the one state that isBusy reports as free, and then call
 * their callback if one is set.
 */
#include "locations/part1/fest_city/Duck.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void Duck::onCreated() {
    state = DuckState::hidden;
    if (plat::Animator* a = explodeAnimator.get()) {
        a->gameObject().setActive(false);
    }
}

void Duck::flipTo(float sign, bool tweened) {
    plat::SpriteRenderer* s = sr.get();
    if (!s) {
        return;
    }
    plat::GameObject& go = s->gameObject();
    const float y = sign * std::abs(go.transform().localScale().y);
    if (tweened) {
        engine().tweens().scaleY(go, y, FLIP_DURATION);
        return;
    }
    // A flip still running would go on writing the scale and undo the value set below.
    engine().tweens().killTweensOf(go);
    glm::vec3 scale = go.transform().localScale();
    scale.y = y;
    go.transform().setLocalScale(scale);
}

void Duck::showBurst(bool on) {
    if (plat::SpriteRenderer* r = sr.get()) {
        r->gameObject().setActive(!on);
    }
    if (plat::Animator* a = explodeAnimator.get()) {
        a->gameObject().setActive(on);
        if (on) {
            a->setTrigger(EXPLODE);
        }
    }
}

void Duck::activate() {
    working_ = startRoutine(startWorking());
}

// A duck put away while it bursts lets the burst play out (it reports to no one): stopped, its
// burst would hang over the closed stall.
void Duck::deactivate() {
    stopRoutine(working_);
    if (state == DuckState::exploding) {
        return;
    }
    flipTo(-1.0f, false);
    state = DuckState::hidden;
}

void Duck::shoot() {
    stopRoutine(working_);
    shooting_ = startRoutine(startShooting());
}

plat::Routine Duck::startWorking() {
    state = DuckState::scaling;
    co_await plat::WaitForSeconds{engine().random().range(0.0f, MAX_SHOW_WAIT)};
    // Snapped down first, so the flip up starts from the mirrored pose whatever was left before.
    flipTo(-1.0f, false);
    flipTo(1.0f, true);
    co_await plat::WaitForSeconds{FLIP_DURATION};
    state = DuckState::shown;
    co_await plat::WaitForSeconds{SHOWN_DURATION};
    // A state changed while the duck stood up ends the cycle here, without reporting it as hidden.
    if (state != DuckState::shown) {
        co_return;
    }
    state = DuckState::scaling;
    flipTo(-1.0f, true);
    co_await plat::WaitForSeconds{FLIP_DURATION};
    state = DuckState::hidden;
    if (duckHidCallback) {
        duckHidCallback(this);
    }
}

plat::Routine Duck::startShooting() {
    state = DuckState::exploding;
    showBurst(true);
    co_await plat::WaitForSeconds{EXPLODE_DURATION};
    // No wait lies between these steps, so the picture is switched back on and mirrored down
    // before the routine yields again.
    showBurst(false);
    flipTo(-1.0f, false);
    state = DuckState::hidden;
    if (duckShotCallback) {
        duckShotCallback(this);
    }
}

} // namespace game
