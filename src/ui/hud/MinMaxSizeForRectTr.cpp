/*
 * Sets a rectangle's width from the canvas's, held between two bounds. onStarted does it once, and
 * onFrame repeats it when the width drifts from the recorded one. Set canvas and both bounds
 * before the start: with maxWidth left at 0, a canvas of positive width gives a width of 0.
 */
#include "ui/hud/MinMaxSizeForRectTr.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

void MinMaxSizeForRectTr::onStarted() {
    tr = &plat::RectTransform::of(gameObject());
    Recalculate();
}

void MinMaxSizeForRectTr::Recalculate() {
    UpdateSize("Recalculate");
    if (plat::RectTransform* r = tr.get()) {
        curWidth_ = r->size().x;
        plat::Log::line(fmt::format("DD__ curWidth: {}", curWidth_));
        plat::Log::line(fmt::format("DD__ delta: {}", r->sizeDelta().x));
    }
}

// Needs a live tr, which UpdateSize checks before calling.
void MinMaxSizeForRectTr::setWidth(float width) {
    plat::RectTransform* r = tr.get();
    const glm::vec2 min = r->anchorMin();
    const glm::vec2 max = r->anchorMax();
    // With stretched anchors the size offset is what the anchors leave out.
    const float parentWidth = r->size().x - r->sizeDelta().x;
    // For example, in a parent 1000 wide, a stretched rectangle with a size delta of -100 is 900
    // wide. 900 - (-100) gives back 1000, so a width of 800 needs a delta of -200.
    r->setSizeDelta({min.x == max.x ? width : width - parentWidth, r->sizeDelta().y});
}

void MinMaxSizeForRectTr::UpdateSize(const std::string& from) {
    (void)from;
    plat::RectTransform* r = tr.get();
    plat::RectTransform* c = canvas.get();
    if (!r || !c) {
        return;
    }
    // Records the width before the change. If that change is over 1, the next onFrame runs this
    // again and records the new width.
    curWidth_ = r->size().x;
    const float canvasWidth = c->size().x;
    if (canvasWidth > maxWidth) {
        setWidth(maxWidth);
    } else if (canvasWidth < minWidth) {
        setWidth(minWidth);
    } else {
        setWidth(canvasWidth); // between the bounds: as wide as the canvas
    }
}

void MinMaxSizeForRectTr::onFrame() {
    if (plat::RectTransform* r = tr.get(); r && std::abs(r->size().x - curWidth_) > 1.0f) {
        UpdateSize("onFrame");
    }
}

} // namespace game
