#pragma once

#include "platform/physics/BodyType2D.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace plat {

class PhysicsWorld;

// A moving body for the colliders on its object. The world reads the object's world position at
// every step (so tweens, code and a moving parent carry it), adds velocity times the step, and
// for dynamic bodies pushes it out of solid colliders. The body type can change at any time, also
// inside a contact hook: the world only reads it at the next step.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other); // settings only
    ~Rigidbody2D() override;
    Rigidbody2D& operator=(const Rigidbody2D&) = delete;

    BodyType2D bodyType() const { return bodyType_; }
    void setBodyType(BodyType2D type); // static stops the body
    bool isDynamic() const { return bodyType_ == BodyType2D::Dynamic; }
    bool isKinematic() const { return bodyType_ == BodyType2D::Kinematic; }
    // An unsimulated body is left alone by the world and its colliders take part in nothing.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated) { simulated_ = simulated; }

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float mass() const { return mass_; }
    void setMass(float mass); // positive only
    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v);

    // A force acts over the next step; an impulse changes the velocity at once. Both only move
    // dynamic bodies.
    void addForce(glm::vec2 force);
    void addImpulse(glm::vec2 impulse);

    glm::vec2 position() const; // world x and y of the object
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class PhysicsWorld;

    BodyType2D bodyType_ = BodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    glm::vec2 velocity_{0.0f};
    glm::vec2 force_{0.0f};
    glm::vec2 stepVelocity_{0.0f}; // before this step's push-out, for the contact hooks

    PhysicsWorld* world_ = nullptr;
    std::size_t index_ = 0;
};

} // namespace plat
