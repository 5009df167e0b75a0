/*
 * Keeps a gear's logical step apart from its picture: makeStep changes only the state, and the
 * rotation is computed from that state, either set at once or tweened. A click does both for this
 * gear and its dependent, while the shuffle uses logicClick and must call setRotationToState
 * afterwards.
 */
#include "locations/part2/fbi_storage/Gear.h"

#include "core/sound/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void Gear::init() {
    angleStep_ = GearRules::ANGLE_STEP;
    transform().setLocalEulerAngles(glm::vec3(0.0f));
    currentState_ = 0;
    direction_ = GearRules::direction(clockwiseDirection);
}

void Gear::makeStep() {
    currentState_ = GearRules::step(currentState_, direction_);
}

void Gear::rotate() {
    makeStep();
    updateRotation();
}

void Gear::setRotationToState() {
    // Shown as a click would show it, so a shuffled gear reads as the state it is in.
    transform().setLocalEulerAngles({0.0f, 0.0f, GearRules::angle(currentState_, direction_)});
}

void Gear::updateRotation() {
    auto& tweens = engine().tweens();
    // A quick second click replaces the running turn; as the angle comes from the state, no step
    // is lost.
    tweens.killTweensOf(gameObject());
    tweens.rotateLocal(gameObject(), {0.0f, 0.0f, GearRules::angle(currentState_, direction_)}, TURN_DUR);
}

// Only the direct dependent turns, not that gear's own dependent. Listeners are told last, so they
// see both new states.
void Gear::clicked() {
    rotate();
    if (Gear* other = dependentGear.get()) {
        other->rotate();
    }
    SoundManager::PlaySound(gearSound, 1.0f);
    OnClicked.invoke();
}

void Gear::logicClick() {
    makeStep();
    if (Gear* other = dependentGear.get()) {
        other->makeStep();
    }
}

void Gear::enableInteraction(bool enable) {
    if (plat::Collider2D* c = col.get()) {
        c->setEnabled(enable);
    }
}

} // namespace game
