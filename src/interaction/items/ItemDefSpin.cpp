/*
 * Turns an item about its centre by the angle the pointer sweeps around it, and finishes it after
 * RotateLapAmount laps. touchDown stores the pointer's position, and each dragged call measures
 * from there, turns the item and moves that position on.
 */
#include "interaction/items/ItemDefSpin.h"

#include "core/sound/SoundManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kFullTurn = 360.0f;
}

float ItemDefSpin::signedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    const double denom = std::sqrt(static_cast<double>(glm::dot(from, from)) * glm::dot(to, to));
    float angle = 0.0f;
    // A vector of zero length has no direction, so the angle stays 0 instead of dividing by zero.
    if (denom >= 1e-15) {
        // Rounding can push the cosine just past 1, where acos gives NaN.
        const double c = std::clamp(static_cast<double>(glm::dot(from, to)) / denom, -1.0, 1.0);
        angle = static_cast<float>(glm::degrees(std::acos(c)));
    }
    // About +z, from (1,0,0) to (0,1,0) gives 90, and the reverse gives -90.
    return glm::dot(axis, glm::cross(from, to)) >= 0.0f ? angle : -angle;
}

glm::vec3 ItemDefSpin::pointerThroughMainCamera() const {
    return pointerWorldPoint(engine(), plat::Camera::main());
}

void ItemDefSpin::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    _centerPosition = transform().position();
}

void ItemDefSpin::touchDown(glm::vec3) {
    _startPosition = pointerThroughMainCamera();
    if (_source && _spinSound) {
        SoundManager::shared().PlaySound(_source.get(), _spinSound, true, 0.0f);
    }
}

void ItemDefSpin::touchUp(bool) {
    onTouchedUp.invoke();
    if (plat::AudioSource* s = _source.get()) {
        s->stop();
    }
}

void ItemDefSpin::dragged(glm::vec3) {
    // An item disabled during a drag ends the touch itself, which also stops the sound.
    if (plat::Collider2D* col = attachedCollider(); col && !col->enabled()) {
        touchUp(true);
        return;
    }
    const glm::vec3 current = pointerThroughMainCamera();
    const glm::vec3 from = _startPosition - _centerPosition;
    const glm::vec3 to = current - _centerPosition;
    const float a = signedAngle(from, to, {0.0f, 0.0f, 1.0f});
    // A sweep of a = 2 at speed 15 turns the item by 30 and gives b = -30, which lowers the total
    // unless _flipRotationDelta is set.
    const float b = -a * SpeenSpeed; // positive: clockwise on screen
    const bool allowed = (b > 0.0f && !_blockClockwiseSpin) || (b < 0.0f && !_blockCounterclockwiseSpin);
    if (allowed) {
        transform().rotate({0.0f, 0.0f, a * SpeenSpeed}, plat::Space::Self);
        if (RotateLapAmount > 0.0f) {
            TotalRotation_ += _flipRotationDelta ? -b : b;
            if (TotalRotation_ >= RotateLapAmount * kFullTurn) {
                actionFinished();
            }
        }
        // Moves on only after an accepted step, so a blocked drag is still measured from the last
        // accepted point.
        _startPosition = current;
    }
    LapsComplete_ = TotalRotation_ / kFullTurn;
}

} // namespace game
