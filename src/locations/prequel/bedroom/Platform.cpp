/*
 * Slides an object along x from a recorded origin, by the time it has spent moving. init must
 * follow placement, since it records that origin and starts the motion.
 */
#include "locations/prequel/bedroom/Platform.h"

#include "locations/prequel/bedroom/JumperRules.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void Platform::onStarted() {
    originPos = glm::vec2(transform().localPosition());
    if (auto* sr = gameObject().getComponent<plat::SpriteRenderer>()) {
        const plat::Bounds b = sr->bounds();
        size = glm::vec2(b.size());
    }
}

void Platform::init() {
    originPos = glm::vec2(transform().localPosition());
    isInitialized = true;
    isMoving = true;
}

void Platform::onFrame() {
    if (!isInitialized || !isMoving) {
        return;
    }
    // Time counts only while moving, so after stopMoving a startMoving resumes from the same spot.
    time_ += engine().time().deltaTime();
    transform().setLocalPosition(
        {JumperRules::platformX(originPos.x, size.x, time_, speed), transform().localPosition().y, 0.0f});
}

} // namespace game
