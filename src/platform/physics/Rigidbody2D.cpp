/*
 * Holds a body's settings and motion state, and joins or leaves the physics world as the component
 * is enabled or disabled. Setters that take numbers log a non-finite value and keep the old one.
 * Forces add up in force_, while impulses go straight into velocity_.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace plat {

namespace {
bool finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

// force_, stepVelocity_, world_ and index_ keep their defaults, so a copy starts unregistered and
// its destructor cannot remove the original.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), bodyType_(o.bodyType_), simulated_(o.simulated_), gravityScale_(o.gravityScale_),
      mass_(o.mass_), velocity_(o.velocity_) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) {
        world_->remove(*this);
    }
}

void Rigidbody2D::setBodyType(BodyType2D type) {
    bodyType_ = type;
    if (type == BodyType2D::Static) {
        velocity_ = glm::vec2(0.0f);
    }
    // Cleared on every call, even for the same type, so force gathered earlier is not carried
    // over.
    force_ = glm::vec2(0.0f);
}

void Rigidbody2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::warn("PHYSICS", "gravity scale {} turned away on {}", scale, gameObject().name());
        return;
    }
    gravityScale_ = scale;
}

void Rigidbody2D::setMass(float mass) {
    // NaN would pass the comparison alone, and addImpulse divides by this value.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::warn("PHYSICS", "mass {} turned away on {}", mass, gameObject().name());
        return;
    }
    mass_ = mass;
}

void Rigidbody2D::setVelocity(glm::vec2 v) {
    if (!finite(v)) {
        Log::warn("PHYSICS", "velocity ({}, {}) turned away on {}", v.x, v.y, gameObject().name());
        return;
    }
    velocity_ = v;
}

void Rigidbody2D::addForce(glm::vec2 force) {
    if (!finite(force)) {
        Log::warn("PHYSICS", "force ({}, {}) turned away on {}", force.x, force.y, gameObject().name());
        return;
    }
    if (isDynamic()) {
        force_ += force;
    }
}

void Rigidbody2D::addImpulse(glm::vec2 impulse) {
    if (!finite(impulse)) {
        Log::warn("PHYSICS", "impulse ({}, {}) turned away on {}", impulse.x, impulse.y, gameObject().name());
        return;
    }
    if (isDynamic()) {
        // An impulse of 6 on a mass of 2 adds 3 to the velocity.
        velocity_ += impulse / mass_;
    }
}

glm::vec2 Rigidbody2D::position() const {
    return glm::vec2(transform().position());
}

void Rigidbody2D::onEnabled() {
    if (auto* w = engine().findSystem<PhysicsWorld>()) {
        w->add(*this);
    }
}

void Rigidbody2D::onDisabled() {
    // world_ is null if the body never joined a world.
    if (world_) {
        world_->remove(*this);
    }
}

} // namespace plat
