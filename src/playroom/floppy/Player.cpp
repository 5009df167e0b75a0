/*
 * Switches the dot's body between hanging and flying, and turns a touch of a tagged block into
 * OnHitBlock. Init must run first, since EnablePlayer and Jump do nothing without the body it
 * looks up.
 */
#include "playroom/floppy/Player.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game::PlayRoom::Scripts::FloppyGame {

void Player::Init() {
    rb = gameObject().getComponent<plat::Rigidbody2D>();
}

void Player::EnablePlayer(bool enable) {
    plat::Rigidbody2D* body = rb.get();
    if (!body) {
        return;
    }
    body->setBodyType(enable ? plat::BodyType2D::Dynamic : plat::BodyType2D::Kinematic);
    if (!enable) {
        // A kinematic body ignores gravity but can still drift with its old velocity, so that is
        // cleared too.
        body->setVelocity({0.0f, 0.0f});
    }
}

void Player::Jump() {
    if (plat::Rigidbody2D* body = rb.get()) {
        // Clearing the velocity first makes every kick equal: falling or rising, the dot leaves at
        // jumpPower divided by its mass.
        body->setVelocity({0.0f, 0.0f});
        body->addImpulse({0.0f, jumpPower});
    }
}

void Player::onTriggerEnter2D(plat::Collider2D& other) {
    if (other.gameObject().compareTag(BLOCK_TAG)) {
        EnablePlayer(false);
        OnHitBlock.invoke();
    }
}

} // namespace game::PlayRoom::Scripts::FloppyGame
