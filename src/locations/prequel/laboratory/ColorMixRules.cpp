/*
 * Counts the pours and remembers whether any came out of turn; the colour returned follows from
 * these two. A mistake stays hidden until the last pour, since the pours before it give a mix
 * either way.
 */
#include "locations/prequel/laboratory/ColorMixRules.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/color_space.hpp>
#include <utility>

namespace game {

namespace {
constexpr float kMinValue = 0.75f;
constexpr float kEps = 1e-3f;

glm::vec3 hsv(plat::Color c) {
    return glm::hsvColor(glm::vec3(c.r, c.g, c.b)); // hue in degrees
}

bool within(float v, float a, float b) {
    return v >= std::min(a, b) - kEps && v <= std::max(a, b) + kEps;
}
} // namespace

ColorMixRules::ColorMixRules(std::vector<int> order, plat::Color win, plat::Color fail)
    : order_(std::move(order)), win_(win), fail_(fail) {}

plat::Color ColorMixRules::pour(int bottleId, plat::Color bottle, plat::Color flask, const Draw& draw) {
    const auto turn = static_cast<std::size_t>(poured_);
    // With the order {4, 2, 5, 1, 3}, pouring 2 first breaks the run, and no later bottle mends
    // it; only reset() does. Pours beyond the order's end break it too.
    if (turn >= order_.size() || order_[turn] != bottleId) {
        broken_ = true;
    }
    ++poured_;
    if (poured_ == 1) {
        return bottle;
    }
    if (allPoured()) {
        return broken_ ? fail_ : win_;
    }
    return mix(flask, bottle, draw);
}

void ColorMixRules::reset() {
    poured_ = 0;
    broken_ = false;
}

plat::Color ColorMixRules::mix(plat::Color flask, plat::Color bottle, const Draw& draw) {
    const glm::vec3 f = hsv(flask);
    const glm::vec3 b = hsv(bottle);
    // Hue is drawn as a plain number of degrees: between red at 0 and blue at 240, green at 120
    // can come up.
    const float hue = draw(std::min(f.x, b.x), std::max(f.x, b.x));
    const float sat = draw(std::min(f.y, b.y), std::max(f.y, b.y));
    // Brightness ignores both inputs, so two dark colours still give a bright mix.
    const float val = draw(kMinValue, 1.0f);
    const glm::vec3 rgb = glm::rgbColor(glm::vec3(hue, sat, val));
    return {rgb.r, rgb.g, rgb.b, 1.0f};
}

bool ColorMixRules::isMixOf(plat::Color c, plat::Color a, plat::Color b) {
    const glm::vec3 h = hsv(c);
    const glm::vec3 x = hsv(a);
    const glm::vec3 y = hsv(b);
    // A grey has no hue of its own: only its saturation says where it lies.
    const bool hueFits = h.y < kEps || within(h.x, x.x, y.x);
    return hueFits && within(h.y, x.y, y.y) && h.z >= kMinValue - kEps && c.a == 1.0f;
}

} // namespace game
