#pragma once

#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game::PlayRoom::Scripts::FloppyGame {

// The flying dot: still (kinematic) until its flight starts, then falling under gravity, kicked
// up by every tap; a touch of anything tagged "Block" freezes it.
class Player : public plat::Component, public plat::PhysicsListener {
public:
    static constexpr const char* BLOCK_TAG = "Block";

    plat::Action<> OnHitBlock;
    float jumpPower = 5.0f; // the upward impulse
    plat::Handle<plat::Rigidbody2D> rb;

    void Init();
    void EnablePlayer(bool enable);
    void Jump();

    void onTriggerEnter2D(plat::Collider2D& other) override;
};

} // namespace game::PlayRoom::Scripts::FloppyGame
