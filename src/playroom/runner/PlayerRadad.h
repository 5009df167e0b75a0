#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game::PlayRoom {

// Radad in the runner: runs, jumps on a tap, and stops at the first obstacle he touches.
class PlayerRadad : public plat::Component, public plat::PhysicsListener {
public:
    float jumpPower = 0.7f;
    float jumpTimeScale = 1.5f;
    float runTimeScale = 1.5f;
    plat::Action<> OnObstacleHit;

    plat::Handle<plat::SkeletonAnimation> skAnim;
    float originGroundPos = 0.0f;
    bool isJumping = false;
    bool isHitObstacle = false;
    float _initialSpineTimeScale = 1.0f;
    float _initialSpineJumpTimeScale = 1.5f;
    float _initialSpineRunTimeScale = 1.5f;

    virtual const char* RUN() const { return "radad_run"; }
    virtual const char* JUMP() const { return "radad_jump"; }
    virtual const char* IDLE() const { return "radad_idle"; }
    virtual const char* CATCH() const { return "game_over_approach"; }
    virtual const char* CATCH_IDLE() const { return "game_over"; }

    virtual void Initialize();
    void StartMoving();
    virtual void Restart();
    void SetIdleAnim();
    // False while a jump is going or after a hit.
    bool Jump();
    void Catching(std::function<void()> callback);
    void EnableCollisionDetection(bool enable);
    virtual void SetToGameOverState();
    // The run and jump time scales follow the skeleton's by the same factor.
    void SetSpineTimeScale(float t);
    float GetSpineTimeScale() const;
    void ResetSpeedToDefault();

    virtual void onTriggerEntered(plat::Collider2D& other);
    void onTriggerEnter2D(plat::Collider2D& other) override { onTriggerEntered(other); }

protected:
    void Loop(const char* animation);
    void StopTweens();

private:
    void OnAnimationCompleted(plat::TrackEntry& entry);
    bool _initialized = false;
};

} // namespace game::PlayRoom
