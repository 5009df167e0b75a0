#pragma once

#include "playroom/runner/PlayerRadad.h"

namespace game::PlayRoom {

// Waldo runs behind Radad and jumps by himself at the marks before the obstacles; he never
// crashes.
class PlayerValdo : public PlayerRadad {
public:
    const char* RUN() const override { return "waldo_run"; }
    const char* JUMP() const override { return "waldo_jump"; }
    const char* IDLE() const override { return "waldo_idle"; }

    void onTriggerEntered(plat::Collider2D& other) override;
    void SetToGameOverState() override;
};

} // namespace game::PlayRoom
