/*
 * Polls the accelerometer each frame and turns strong readings into counted shakes. A run of
 * shakes starts with OnShakeStarted, reports each shake through OnShake and ends after a quiet
 * spell; reaching the target count within a run finishes the item.
 */
#include "interaction/items/ItemDefShake.h"

#include "platform/input/PointerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"

namespace game {

void ItemDefShake::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    _initialized = true;
    // Squared once so that onFrame can compare squared lengths without a root: 3.6 gives 12.96. A
    // threshold changed after this has no effect.
    _sqrShakeDetectionThreshold = _shakeDetectionThreshold * _shakeDetectionThreshold;
    _timeSinceLastShake = engine().time().unscaledTime();
}

void ItemDefShake::onFrame() {
    if (!_initialized) {
        return;
    }
    // A disabled collider pauses detection, and with it the end of a run.
    if (plat::Collider2D* col = attachedCollider(); col && !col->enabled()) {
        return;
    }
    auto* input = engine().findSystem<plat::PointerInput>();
    if (!input) {
        return;
    }
    const glm::vec3 acc = input->accelerometer().acceleration();
    const double now = engine().time().unscaledTime();
    const float sqr = glm::dot(acc, acc);
    if (sqr >= _sqrShakeDetectionThreshold && now >= _timeSinceLastShake + _minShakeInterval) {
        if (!_shaking) {
            OnShakeStarted.invoke();
        }
        _shaking = true;
        _timeSinceLastShake = now;
        if (_shakeTargetAmount >= 1) {
            _shakeCount += 1;
            if (_shakeCount >= _shakeTargetAmount) {
                actionFinished();
                // If finishing switched the collider off, later frames return early and could not
                // report the stop, so it is reported here.
                if (plat::Collider2D* c = attachedCollider(); c && !c->enabled()) {
                    OnShakeStopped.invoke();
                }
            }
        }
        _timeSinceShakeStop = 0.0f;
        OnShake.invoke(acc);
    } else if (_shaking) {
        // Time without a counted shake adds up frame by frame; at the threshold the run ends and
        // the count returns to 0.
        if (_timeSinceShakeStop >= _shakeStopThreshold) {
            _shakeCount = 0;
            _shaking = false;
            OnShakeStopped.invoke();
        } else {
            _timeSinceShakeStop += engine().time().unscaledDeltaTime();
        }
    }
}

void ItemDefShake::touchDown(glm::vec3) {
    // A touch finishes the item only inside the development editor, which this build never is.
}

} // namespace game
