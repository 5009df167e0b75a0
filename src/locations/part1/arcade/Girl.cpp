#include "locations/part1/arcade/Girl.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void Girl::onStarted() {
    sounds_ = arcadeSoundsOf(location.get());
    isJumping_ = false;
    const glm::vec3 p = transform().localPosition();
    groundX = p.x;
    groundY = p.y;
}

void Girl::jump() {
    if (isJumping_) {
        return;
    }
    isJumping_ = true;
    timer = 0.0f;
    if (sounds_) {
        SoundManager::PlaySound(sounds_->girlJumps, 1.0f);
    }
}

void Girl::onFrame() {
    if (!isJumping_ || duration <= 0.0f) {
        return;
    }
    const float f = timer / duration;
    timer += engine().time().deltaTime();
    transform().setLocalPosition({groundX, groundY + jumpCurve.evaluate(f) * jumpHeight, 0.0f});
    if (f > 1.0f) {
        isJumping_ = false;
    }
}

bool Girl::isOnGround() const {
    if (duration <= 0.0f) {
        return true;
    }
    const float f = timer / duration;
    return f > 1.0f - groundedTimeThreshold || f < groundedTimeThreshold;
}

} // namespace game
