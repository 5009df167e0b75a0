/*
 * Holds what canvas elements share: a checked colour, a rectangle for hit tests and the final draw
 * colour. The rectangle is looked up through the object on each use, not cached.
 */
#include "platform/ui/Graphic.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace plat {

void Graphic::setColor(Color c) {
    // One bad channel rejects the whole colour; setAlpha passes through here too.
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        Log::warn("UI", "colour of {} turned away: not finite", gameObject().name());
        return;
    }
    color_ = c;
}

void Graphic::onCreated() { RectTransform::of(gameObject()); }

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(gameObject());
}

bool Graphic::hitTest(glm::vec2 screen) const {
    return rectTransform().containsScreenPoint(screen);
}

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    // An alpha of 0.8 after tinting, under a group alpha of 0.5, draws at 0.4.
    c.a *= groupAlpha;
    return c;
}

// Only adds z = 0; the points must already be in screen space.
std::array<glm::vec3, 4> Graphic::toScreen3(const std::array<glm::vec2, 4>& p) {
    return {glm::vec3(p[0], 0), glm::vec3(p[1], 0), glm::vec3(p[2], 0), glm::vec3(p[3], 0)};
}

} // namespace plat
