/*
 * Scrolls two tiles left and keeps them joined: onStarted records the first tile's position and
 * sprite width, which onFrame then uses as the wrap line and the spacing.
 */
#include "locations/part3/forest_edge/InfiniteBackground.h"

#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <fmt/format.h>

namespace game {

void InfiniteBackground::onStarted() {
    plat::GameObject* a = firstPart.get();
    plat::GameObject* b = secondPart.get();
    if (!a || !b) {
        return;
    }
    yStartPos = a->transform().position().y;
    centerPosFirstPart = a->transform().position();
    centerPosSecondPart = b->transform().position();
    if (auto* sr = a->getComponent<plat::SpriteRenderer>()) {
        const plat::Bounds bounds = sr->bounds();
        sizeOfImages = glm::vec2(bounds.size());
    }
    plat::Log::line(fmt::format("INFINITE__ {}", sizeOfImages.x));
}

void InfiniteBackground::onFrame() {
    plat::GameObject* a = firstPart.get();
    plat::GameObject* b = secondPart.get();
    if (!a || !b) {
        return;
    }
    const float dt = engine().time().deltaTime();
    glm::vec3 pa = a->transform().position();
    glm::vec3 pb = b->transform().position();
    pa.x -= dt * speed;
    pb.x -= dt * speed;
    if (yOffset != 0.0f) {
        // The step grows with yOffset, so a sweep takes the same time at any positive height: 0.5
        // gives 1.5 units a second over a range of 1, about 0.67 s.
        const float dy = dt * yOffset * static_cast<float>(directionOfYPos) * 3.0f;
        pa.y += dy;
        pb.y += dy;
        if (pa.y > yStartPos + yOffset) {
            directionOfYPos = -1;
        } else if (pa.y < yStartPos - yOffset) {
            directionOfYPos = 1;
        }
    }
    // The tile left of the centre leads and the other is set one width behind it. With centre 0
    // and width 10, b at -0.1 puts a at 9.9, so the next test leaves b alone.
    if (pb.x < centerPosFirstPart.x) {
        pa.x = pb.x + sizeOfImages.x;
    }
    if (pa.x < centerPosFirstPart.x) {
        pb.x = pa.x + sizeOfImages.x;
    }
    a->transform().setPosition(pa);
    b->transform().setPosition(pb);
}

} // namespace game
