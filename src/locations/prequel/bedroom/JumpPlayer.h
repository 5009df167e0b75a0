#pragma once

#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class Rigidbody2D;
} // namespace plat

namespace game {

// The jumper's figure, a falling body: it rides a platform it lands on, starts again from the
// floor, and finishes at the flag or on a skip, once. Its collider is a trigger, so nothing else in
// the room pushes it: a landing holds it still (kinematic) on the platform until the next jump.
class JumpPlayer : public plat::Component, public plat::PhysicsListener {
public:
    plat::Action<> OnLanded;
    plat::Action<> OnMissPlatform;
    plat::Action<> OnFinish;
    plat::Handle<plat::Rigidbody2D> rb;

    bool isFinished() const { return finished_; }

    void onStarted() override;
    void onTriggerEnter2D(plat::Collider2D& other) override;
    void jump(float jumpForce);
    void StopAndSkipGame();

private:
    void finish();
    void setFalling(bool falling);

    plat::Handle<plat::GameObject> originParent_; // its parent at start
    bool finished_ = false;
};

} // namespace game
