#pragma once

#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/platformer/PlatformerRun.h"

namespace game::PlayRoom::Games::Platformer {

// The platformer's figure: a dynamic body that jumps straight up, lands on whatever platform is
// under it and rides it (it becomes the platform's child), and ends the run on the floor.
class Player : public plat::Component, public plat::PhysicsListener {
public:
    float jumpStrength = 10.0f; // the upward impulse
    plat::Handle<plat::GameObject> playerStartPos;

    plat::Action<> OnJumped;
    plat::Action<> OnLanded;
    plat::Action<> OnHitPlatform;
    plat::Action<> OnHitFloor;

    plat::Handle<plat::GameObject> originParent; // its parent at set-up
    plat::Handle<plat::Rigidbody2D> rb;

    bool IsJumping() const { return _run.IsJumping(); }
    bool IsGameOver() const { return _run.IsOver(); }

    void Init();
    // A jump when it stands on a platform and the run goes on; false when the tap is ignored.
    bool TryJump();
    void Jump();
    void ResetToOriginState();

    void onCollisionEnter2D(plat::Collision2D& collision) override;

private:
    void BackToOriginParent();

    PlatformerRun _run;
};

} // namespace game::PlayRoom::Games::Platformer
