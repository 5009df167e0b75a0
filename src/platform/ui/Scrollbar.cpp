/*
 * Keeps a value and a handle size in 0 to 1 and shows them through the handle's anchors. Values
 * set by code and by the pointer both end in apply(), which clamps, places the handle and then
 * notifies.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Scrollbar::setValue(float v) {
    apply(v, true);
}

void Scrollbar::setValueWithoutNotify(float v) {
    apply(v, false);
}

void Scrollbar::apply(float v, bool notify) {
    if (!std::isfinite(v)) {
        Log::warn("UI", "scrollbar value {} turned away", v);
        return;
    }
    v = std::clamp(v, 0.0f, 1.0f);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, while listeners hear only real changes and find the new
    // value and handle in place.
    placeHandle();
    if (changed && notify) {
        onValueChanged.invoke(value_);
    }
}

void Scrollbar::setSize(float s) {
    if (!std::isfinite(s)) {
        Log::warn("UI", "scrollbar size {} turned away", s);
        return;
    }
    size_ = std::clamp(s, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::setHandle(RectTransform* handle) {
    handle_ = handle;
    placeHandle();
}

void Scrollbar::placeHandle() {
    RectTransform* h = handle_.get();
    if (!h) {
        return;
    }
    const int axis = vertical_ ? 1 : 0;
    glm::vec2 lo(0.0f), hi(1.0f);
    // The handle travels over what its size leaves free: value 0.5 with size 0.2 spans 0.4 to 0.6.
    // Across the bar it fills the whole width.
    lo[axis] = value_ * (1.0f - size_);
    hi[axis] = lo[axis] + size_;
    h->setAnchors(lo, hi);
    h->setSizeDelta({0, 0});
    h->setAnchoredPosition({0, 0});
}

void Scrollbar::moveTo(glm::vec2 screen) {
    // A full-size handle has no travel, and the division below would be by zero.
    if (!interactable_ || !CanvasGroup::interactableAt(gameObject()) || size_ >= 1.0f) {
        return;
    }
    RectTransform& bar = RectTransform::of(gameObject());
    const auto r = bar.rect();
    const int axis = vertical_ ? 1 : 0;
    const float len = r.size()[axis];
    if (len <= 0.0f) {
        return;
    }
    const float t = (bar.screenToLocal(screen)[axis] - r.min[axis]) / len;
    // The inverse of placeHandle() for the handle's centre: a press at 0.4 with size 0.2 gives 0.3
    // / 0.8 = 0.375. Near the ends the result leaves 0 to 1 and apply() clamps it.
    setValue((t - size_ * 0.5f) / (1.0f - size_));
}

} // namespace plat
