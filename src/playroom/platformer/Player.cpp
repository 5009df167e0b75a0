/*
 * Carries out what PlatformerRun decides: TryJump and onCollisionEnter2D ask _run first, then act
 * on the body and the parent and fire the actions. Init has to run before them, since it records
 * the parent to return to and the body that takes the impulse. A landing hangs the figure under
 * the platform; a jump, the floor or a reset takes it back.
 */
#include "playroom/platformer/Player.h"

#include "platform/physics/Collision2D.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game::PlayRoom::Games::Platformer {

void Player::Init() {
    plat::Transform* parent = transform().parent();
    originParent = parent ? &parent->gameObject() : nullptr;
    rb = gameObject().getComponent<plat::Rigidbody2D>();
}

void Player::BackToOriginParent() {
    plat::GameObject* go = originParent.get();
    plat::Transform* parent = go ? &go->transform() : nullptr;
    if (transform().parent() != parent) {
        transform().setParent(parent, true);
    }
}

bool Player::TryJump() {
    if (!_run.Tap()) {
        return false;
    }
    Jump();
    return true;
}

void Player::Jump() {
    // Leaves the platform before the impulse, so the platform's sliding no longer carries the
    // figure in the air.
    BackToOriginParent();
    if (plat::Rigidbody2D* body = rb.get()) {
        body->addImpulse({0.0f, jumpStrength});
    }
    OnJumped.invoke();
}

void Player::ResetToOriginState() {
    _run.Reset();
    BackToOriginParent();
    engine().tweens().killTweensOf(gameObject());
    if (const plat::GameObject* start = playerStartPos.get()) {
        transform().setPosition(start->transform().position());
    }
    if (plat::Rigidbody2D* body = rb.get()) {
        // Undoes the Kinematic type set by a floor contact; without it the next run's figure would
        // neither fall nor jump.
        body->setBodyType(plat::BodyType2D::Dynamic);
        body->setVelocity({0.0f, 0.0f});
    }
}

void Player::onCollisionEnter2D(plat::Collision2D& collision) {
    engine().tweens().killTweensOf(gameObject());
    switch (_run.Touch(collision.tag)) {
    case PlatformerRun::Contact::Platform:
        if (collision.gameObject) {
            transform().setParent(&collision.gameObject->transform(), true);
        }
        OnLanded.invoke();
        OnHitPlatform.invoke();
        break;
    case PlatformerRun::Contact::Floor:
        if (plat::Rigidbody2D* body = rb.get()) {
            body->setBodyType(plat::BodyType2D::Kinematic);
            body->setVelocity({0.0f, 0.0f});
        }
        BackToOriginParent();
        OnLanded.invoke();
        OnHitFloor.invoke();
        break;
    case PlatformerRun::Contact::Nothing:
        break;
    }
}

} // namespace game::PlayRoom::Games::Platformer
