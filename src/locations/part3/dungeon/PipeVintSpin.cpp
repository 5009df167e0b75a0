/*
 * Turns the valve after the finger and adds up the degrees turned until a full turn invokes
 * OnSpinCompleted. Each drag call closes a small part of the gap to the finger, and releasing the
 * pointer keeps the total, so progress carries over between drags.
 */
#include "locations/part3/dungeon/PipeVintSpin.h"

#include "core/camera/CameraProvider.h"
#include "core/sound/SoundManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

float PipeVintSpin::shortestDelta(float from, float to) {
    // fmod keeps the sign of its first argument, hence the shift into [0, 360). From 350 to 10 it
    // gives -340, then 20; from 10 to 350 it gives 340, returned as -20.
    float d = std::fmod(to - from, FULL_TURN);
    if (d < 0.0f) {
        d += FULL_TURN;
    }
    return d > 180.0f ? d - FULL_TURN : d;
}

void PipeVintSpin::Reset() {
    _currentRotation = transform().eulerAngles().z;
    _initialRotation = _currentRotation;
}

void PipeVintSpin::onPointerDown() {
    if (_canSpin) {
        SoundManager::shared().PlaySound(_soucre.get(), _vintSound, true, 0.0f);
    }
}

void PipeVintSpin::onPointerUp() {
    if (plat::AudioSource* source = _soucre.get()) {
        source->stop();
    }
    if (_canSpin) {
        Reset();
    }
}

void PipeVintSpin::onPointerDrag() {
    if (!_canSpin) {
        return;
    }
    CameraProvider* provider = CameraProvider::shared();
    const glm::vec3 finger = pointerWorldPoint(engine(), provider ? provider->Camera() : nullptr);
    const glm::vec3 centre = transform().position();
    const float direction = std::atan2(finger.y - centre.y, finger.x - centre.x) * RAD_TO_DEG;
    float delta = shortestDelta(_currentRotation, direction);
    plat::Log::line(fmt::format("Spin__ rotationDelta {}", delta));
    if (delta < 0.0f) {
        delta = 0.0f; // only counter-clockwise
    }
    // At the default scale of 0.01, a finger 90 degrees ahead turns the valve 0.9 degrees per
    // call. The gap is at most 180, so a full turn needs at least 200 calls.
    const float step = delta * heavyRotationScale;
    const float z = transform().eulerAngles().z + step; // eulerAngles are already in [0, 360)
    transform().setEulerAngles({0.0f, 0.0f, z});
    _currentRotation = transform().eulerAngles().z;
    _totalRotation += std::abs(step);
    if (_totalRotation >= FULL_TURN) {
        // Cleared before the callback, so further drags are ignored and completion is not
        // repeated.
        _canSpin = false;
        if (plat::AudioSource* source = _soucre.get()) {
            source->stop();
        }
        OnSpinCompleted.invoke();
    }
}

} // namespace game
