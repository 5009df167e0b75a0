/*
 * Stores a tile's new angle at once, then plays a shrink, rotate and grow sequence to show it. A
 * touch locks the tile until the sequence's last callback, which clears the turning flag and
 * restores touch before it invokes OnClickAnimationComplete, so a listener can still overrule that
 * touch state.
 */
#include "locations/part3/stone_house/Symbol.h"

#include "locations/part3/stone_house/SymbolTileRules.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

void Symbol::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    _initialScale = glm::vec2(transform().localScale());
    // Rounded because isRight compares angles with ==: a tile read as 89.99999 would otherwise
    // never match exactly.
    _currentZRotation = std::round(transform().localEulerAngles().z);
}

void Symbol::touchDown() {
    if (!_canTouch) {
        return;
    }
    ItemDefClick::touchDown();
    PlayTouchAnimation();
}

void Symbol::PlayTouchAnimation() {
    _canTouch = false;
    _currentZRotation = SymbolTileRules::next(_currentZRotation);
    turn(_currentZRotation, TURN, true);
}

void Symbol::Solve() {
    _canTouch = false;
    _currentZRotation = _rightZRotation;
    turn(_currentZRotation, SOLVE_TURN, false);
}

void Symbol::turn(float angle, float duration, bool touchAfter) {
    auto& tweens = engine().tweens();
    // Solve can arrive while a touch turn is still running, so the older tweens are dropped before
    // they compete for the same scale and rotation.
    tweens.killTweensOf(gameObject());
    _turning = true;
    plat::Handle<Symbol> self(this);
    tweens.sequence(gameObject())
        .append(tweens.scale(gameObject(), glm::vec3(TouchScale, 0.0f), SHRINK).setEase(plat::Ease::Linear))
        .append(tweens.rotateLocal(gameObject(), {0.0f, 0.0f, angle}, duration))
        .append(
            tweens.scale(gameObject(), glm::vec3(_initialScale, 0.0f), SHRINK).setEase(plat::Ease::Linear))
        .appendCallback([self, touchAfter] {
            if (Symbol* s = self.get()) {
                s->_turning = false;
                if (touchAfter) {
                    s->_canTouch = true;
                }
                s->OnClickAnimationComplete.invoke();
            }
        });
}

bool Symbol::IsRightPlaced() const {
    return SymbolTileRules::isRight(_currentZRotation, _rightZRotation);
}

} // namespace game
