/*
 * Moves its object left in world space by speed times frame time while running; Init must first
 * record the origin and speed that the resets restore.
 */
#include "playroom/runner/PlatformMover.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game::PlayRoom {

void PlatformMover::Init() {
    originPos = transform().position();
    _initialSpeed = speed;
}

void PlatformMover::ResetToOriginPos() {
    Stop();
    transform().setPosition(originPos);
}

void PlatformMover::onFrame() {
    if (isMoving) {
        transform().translate({-speed * engine().time().deltaTime(), 0.0f, 0.0f}, plat::Space::World);
    }
}

} // namespace game::PlayRoom
