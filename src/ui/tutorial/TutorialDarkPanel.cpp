/*
 * On each frame, and at once when the manager asks for it, takes the first active light, converts
 * its screen rectangle into a hole in panel space and fits the four bands around it.
 */
#include "ui/tutorial/TutorialDarkPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace game {

void TutorialDarkPanel::onFrame() {
    layout();
}

void TutorialDarkPanel::layout() {
    auto* own = gameObject().getComponent<plat::RectTransform>();
    if (!own) {
        return;
    }
    const glm::vec2 size = own->size();
    const glm::vec2 half = size * 0.5f;
    // The hole in this panel's space (origin at its centre), empty when nothing is lit.
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};
    for (const auto* light : {&sceneLight, &bandLight, &uiLight}) {
        plat::RectTransform* rt = light->get();
        if (rt && rt->gameObject().activeInHierarchy()) {
            const plat::RectTransform::Rect r = rt->screenRect();
            lo = own->screenToLocal(r.min);
            hi = own->screenToLocal(r.max);
            break;
        }
    }
    // A light reaching past the edge is cut to the panel. With no light both corners stay at the
    // centre, so the hole has no area and the bands meet.
    lo = glm::clamp(lo, -half, half);
    hi = glm::clamp(hi, -half, half);
    // Left and right fill only the hole's height, so the translucent bands do not overlap. On a
    // 1000 by 800 panel with a hole from (-100, -50) to (100, 50), below is 1000 by 350 and left
    // is 400 by 100.
    const std::array<std::pair<glm::vec2, glm::vec2>, 4> rects{{
        {{-half.x, -half.y}, {half.x, lo.y}}, // below
        {{-half.x, hi.y}, {half.x, half.y}},  // above
        {{-half.x, lo.y}, {lo.x, hi.y}},      // left
        {{hi.x, lo.y}, {half.x, hi.y}},       // right
    }};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (plat::RectTransform* band = bands[i].get()) {
            const glm::vec2 a = rects[i].first;
            const glm::vec2 b = glm::max(rects[i].second, a);
            band->setSizeDelta(b - a);
            band->setAnchoredPosition((a + b) * 0.5f);
        }
    }
}

} // namespace game
