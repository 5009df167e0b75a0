/*
 * Slides one platform within its stretch of the row and retires it once it passes the disappear
 * mark. Init must precede SetupPlatform, which needs the measured width to work out the free gap.
 */
#include "playroom/platformer/Platform.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"

namespace game::PlayRoom::Games::Platformer {

void Platform::Init(plat::GameObject& disappearPos) {
    _disappearPos = &disappearPos;
    if (const auto* sr = gameObject().getComponent<plat::SpriteRenderer>(); sr && sr->sprite()) {
        platformWidth = sr->sprite()->worldSize().x;
    }
}

void Platform::SetupPlatform(float area, float startPos, float platformSpeed) {
    occupiedArea = area;
    timer = 0.0f;
    speed = platformSpeed;
    startMovingPos = startPos;
    movingGap = area - platformWidth;
    glm::vec3 p = transform().localPosition();
    p.x = startPos;
    transform().setLocalPosition(p);
}

void Platform::onFrame() {
    // The check uses world x, which changes as the row scrolls, while the slide below works in
    // local x and is carried along.
    if (const plat::GameObject* mark = _disappearPos.get();
        mark && transform().position().x < mark->transform().position().x) {
        gameObject().setActive(false);
        if (OnPlatformDisappeared) {
            const auto disappeared = OnPlatformDisappeared;
            disappeared();
        }
        // The callback may already have set this platform up again, so the slide is skipped for
        // this frame.
        return;
    }
    glm::vec3 p = transform().localPosition();
    p.x = PlatformRow::SlidePosition(Slot(), timer);
    transform().setLocalPosition(p);
    // The timer counts distance, not seconds: at speed 0.5 a gap of 1 is crossed in two seconds,
    // and at speed 0 the platform stands still.
    timer += engine().time().deltaTime() * speed;
}

} // namespace game::PlayRoom::Games::Platformer
