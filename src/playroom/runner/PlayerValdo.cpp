/*
 * Drives a runner without taps: a trigger tagged JumpDetector makes him jump, and touching an
 * obstacle has no effect here.
 */
#include "playroom/runner/PlayerValdo.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game::PlayRoom {

void PlayerValdo::onTriggerEntered(plat::Collider2D& other) {
    if (other.gameObject().compareTag("JumpDetector")) {
        Jump();
    }
}

void PlayerValdo::SetToGameOverState() {
    PlayerRadad::SetToGameOverState();
    Loop(IDLE());
}

} // namespace game::PlayRoom
