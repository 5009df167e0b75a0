/*
 * Moves the girl along her height curve while GirlJump keeps the time. Her starting position is
 * taken as the ground.
 */
#include "locations/part1/arcade/Girl.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void Girl::onStarted() {
    sounds_ = arcadeSoundsOf(location.get());
    jump_.emplace(duration, groundedTimeThreshold);
    const glm::vec3 p = transform().localPosition();
    groundX = p.x;
    groundY = p.y;
}

void Girl::jump() {
    if (!jump_ || !jump_->jump()) {
        return;
    }
    if (sounds_) {
        SoundManager::PlaySound(sounds_->girlJumps, 1.0f);
    }
}

void Girl::onFrame() {
    if (!isJumping()) {
        return;
    }
    // The last frame is drawn with f just past 1, so the curve must return to 0 there or she stays
    // in the air.
    const float f = jump_->advance(engine().time().deltaTime());
    transform().setLocalPosition({groundX, groundY + jumpCurve.evaluate(f) * jumpHeight, 0.0f});
}

} // namespace game
