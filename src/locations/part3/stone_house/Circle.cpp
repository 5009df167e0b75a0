/*
 * Turns a ring by updating its logical angle at once and letting a tween catch up. Placement
 * checks read that angle, not the transform, so they already give the final answer while the ring
 * is moving.
 */
#include "locations/part3/stone_house/Circle.h"

#include "locations/part3/stone_house/DoorRingRules.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void Circle::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    // Scene angles are whole degrees; the read-back of the rotation is not exact.
    _currentZRotation = std::round(transform().localEulerAngles().z);
    _zRotationPerClick = 360.0f / rotationAmountPerCircle;
}

void Circle::touchDown(glm::vec3) {
    if (!_canTouch) {
        return;
    }
    _canTouch = false;
    Rotate();
    // Links are followed one level deep: Rotate never looks at a linked ring's own links, so two
    // rings may link to each other without looping.
    for (auto& h : _moveByClick) {
        if (Circle* linked = h.get()) {
            linked->Rotate();
        }
    }
}

void Circle::Rotate() {
    _currentZRotation = DoorRingRules::next(_currentZRotation);
    auto& tweens = engine().tweens();
    tweens.killTweensOf(gameObject());
    plat::Handle<Circle> self(this);
    tweens.rotateLocal(gameObject(), {0.0f, 0.0f, _currentZRotation}, TURN).onComplete([self] {
        if (Circle* c = self.get()) {
            c->_canTouch = true;
            c->OnClickAnimationComplete.invoke();
        }
    });
}

void Circle::Solve() {
    _canTouch = false;
    _currentZRotation = DoorRingRules::solved(_currentZRotation);
    auto& tweens = engine().tweens();
    // A turn still running would make the ring touchable again when it completes. The solving
    // tween has no completion callback, so it neither unlocks the ring nor reports a click.
    tweens.killTweensOf(gameObject());
    tweens.rotateLocal(gameObject(), {0.0f, 0.0f, _currentZRotation}, SOLVE_TURN);
}

bool Circle::IsRightPlaced() const {
    return DoorRingRules::isRight(_currentZRotation, _rightZRotation);
}

} // namespace game
