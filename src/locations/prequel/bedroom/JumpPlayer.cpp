/*
 * Moves a figure between two body states: dynamic in the air, kinematic when standing. jump
 * detaches it and pushes it up, JumperRules::contact sorts what it touches, and the outcome goes
 * out through OnLanded, OnMissPlatform or OnFinish. Once finished_ is set, further jumps and
 * contacts are ignored.
 */
#include "locations/prequel/bedroom/JumpPlayer.h"

#include "locations/prequel/bedroom/JumperRules.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace game {

void JumpPlayer::onStarted() {
    if (!rb) {
        rb = gameObject().getComponent<plat::Rigidbody2D>();
    }
    // Must be taken before the first landing, which replaces the parent; jump puts the figure back
    // under this one.
    originParent_ = transform().parent() ? &transform().parent()->gameObject() : nullptr;
}

void JumpPlayer::setFalling(bool falling) {
    if (plat::Rigidbody2D* body = rb.get()) {
        body->setVelocity({0.0f, 0.0f});
        body->setBodyType(falling ? plat::BodyType2D::Dynamic : plat::BodyType2D::Kinematic);
    }
}

void JumpPlayer::jump(float jumpForce) {
    if (finished_) {
        return;
    }
    transform().setParent(originParent_ ? &originParent_->transform() : nullptr, true);
    plat::Rigidbody2D* body = rb.get();
    if (body && !body->isDynamic()) {
        // setFalling clears the velocity and a kinematic body takes no impulse, so this comes
        // before addImpulse.
        setFalling(true);
    }
    if (body) {
        body->addImpulse({0.0f, jumpForce});
    }
}

void JumpPlayer::onTriggerEnter2D(plat::Collider2D& other) {
    plat::GameObject& go = other.gameObject();
    plat::Log::line("Collided: " + go.name());
    if (finished_) {
        return;
    }
    plat::Rigidbody2D* body = rb.get();
    const bool falling = body && body->isDynamic();
    switch (JumperRules::contact(go.tag(), transform().position().y, go.transform().position().y)) {
    case JumperRules::Contact::landed:
        if (!falling) {
            return; // already standing
        }
        transform().setParent(&go.transform(), true);
        setFalling(false);
        OnLanded.invoke();
        break;
    case JumperRules::Contact::finished:
        other.setEnabled(false);
        finish();
        break;
    case JumperRules::Contact::missed:
        // The body type is left alone: a falling figure stays dynamic, so once an OnMissPlatform
        // handler has moved it above a platform, it drops and lands by the usual path.
        if (body) {
            body->setVelocity({0.0f, 0.0f});
        }
        OnMissPlatform.invoke();
        break;
    case JumperRules::Contact::ignored:
        break;
    }
}

void JumpPlayer::StopAndSkipGame() {
    finish();
}

void JumpPlayer::finish() {
    // A skip pressed as the figure reaches the flag still ends the game once.
    if (finished_) {
        return;
    }
    // Set before OnFinish, so a handler that calls back in finds the game already over.
    finished_ = true;
    if (plat::Rigidbody2D* body = rb.get()) {
        body->setBodyType(plat::BodyType2D::Kinematic);
        body->setVelocity({0.0f, 0.0f});
    }
    OnFinish.invoke();
}

} // namespace game
