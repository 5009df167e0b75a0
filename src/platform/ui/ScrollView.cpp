/*
 * Moves a content rectangle inside a viewport by drag, inertia, spring or scrollbar. Every move is
 * a change of the content's local position, followed by changed(), which refreshes the bars and
 * then tells listeners. A drag and the per-frame motion exclude each other through dragging_, and
 * the velocity gathered while dragging is what the frames after the release use up. The bars also
 * drive the view, so updatingBars_ keeps the view's own updates from coming back as user input.
 */
#include "platform/ui/ScrollView.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace plat {

void ScrollView::onCreated() {
    RectTransform* v = viewport();
    if (v && !v->gameObject().getComponent<RectMask>()) {
        v->gameObject().addComponent<RectMask>();
    }
}

void ScrollView::setViewport(RectTransform* viewport) {
    // Null brings back the scroll view's own rectangle, see viewport().
    viewport_ = viewport;
    if (viewport && !viewport->gameObject().getComponent<RectMask>()) {
        viewport->gameObject().addComponent<RectMask>();
    }
}

RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.get()) {
        return v;
    }
    return &RectTransform::of(gameObject());
}

void ScrollView::setElasticity(float seconds) {
    // Zero is refused as well, because onFrame() divides by this value.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::warn("UI", "scroll view elasticity {} turned away", seconds);
        return;
    }
    elasticity_ = seconds;
}

void ScrollView::setDecelerationRate(float rate) {
    if (!std::isfinite(rate)) {
        Log::warn("UI", "scroll view deceleration {} turned away", rate);
        return;
    }
    decelerationRate_ = std::clamp(rate, 0.0f, 1.0f);
}

// Gives both rectangles in the viewport's space by adding the content's local position to its
// rectangle; its rotation and scale are not counted. False means there is no content and leaves
// out unwritten.
bool ScrollView::extents(Extents& out) const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) {
        return false;
    }
    const auto cr = c->rect();
    const glm::vec2 lp(c->transform().localPosition());
    const auto vr = v->rect();
    out = {lp + cr.min, lp + cr.max, vr.min, vr.max};
    return true;
}

glm::vec2 ScrollView::outOfBounds(const Extents& e) const {
    const glm::vec2 pivot = content_.get() ? content_->pivot() : glm::vec2(0.0f, 1.0f);
    glm::vec2 off(0.0f);
    for (int a = 0; a < 2; ++a) {
        float lo = e.contentMin[a];
        float hi = e.contentMax[a];
        const float excess = (e.viewMax[a] - e.viewMin[a]) - (hi - lo);
        // The missing length is added around the content, so the edge tests below also settle
        // short content. With a view from 0 to 100, content from -50 to -10 and pivot 1, lo
        // becomes -110 and hi stays -10. The offset is then 110, and the content rests at 60 to
        // 100, against the top.
        if (excess > 0.0f) {
            // Content smaller than the view rests where its pivot says (left, centre, top...).
            lo -= excess * pivot[a];
            hi += excess * (1.0f - pivot[a]);
        }
        if (lo > e.viewMin[a]) {
            off[a] = e.viewMin[a] - lo;
        } else if (hi < e.viewMax[a]) {
            off[a] = e.viewMax[a] - hi;
        }
    }
    return off;
}

glm::vec2 ScrollView::normalizedPosition() const {
    Extents e;
    if (!extents(e)) {
        return glm::vec2(0.0f);
    }
    glm::vec2 n(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = (e.contentMax[a] - e.contentMin[a]) - (e.viewMax[a] - e.viewMin[a]);
        // Content that fits has no range to divide by and reports left and top, (0, 1). Otherwise,
        // a view from -100 to 0 over content from -300 to 0 has a range of 200 and gives (-100 +
        // 300) / 200 = 1, the top.
        n[a] = range <= 0.0f ? (a == 0 ? 0.0f : 1.0f) : (e.viewMin[a] - e.contentMin[a]) / range;
    }
    return n;
}

void ScrollView::setNormalizedPosition(glm::vec2 p) {
    Extents e;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        Log::warn("UI", "scroll view position ({}, {}) turned away", p.x, p.y);
        return;
    }
    if (!extents(e)) {
        return;
    }
    glm::vec2 delta(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = (e.contentMax[a] - e.contentMin[a]) - (e.viewMax[a] - e.viewMin[a]);
        if (range > 0.0f) {
            // Solves normalizedPosition() for the content's lower edge: with the view starting at
            // 0 and a range of 200, 0.5 puts that edge at -100. p is not clamped, so values
            // outside 0 to 1 place the content past its bounds. An axis without range stays put.
            delta[a] = (e.viewMin[a] - p[a] * range) - e.contentMin[a];
        }
    }
    RectTransform* c = content_.get();
    c->transform().setLocalPosition(c->transform().localPosition() + glm::vec3(delta, 0.0f));
    // Left-over inertia would carry the content away from the position just set.
    velocity_ = glm::vec2(0.0f);
    changed();
}

// Drags and per-frame motion both come through here, so a switched-off axis stays still for
// either.
void ScrollView::moveContent(glm::vec2 delta) {
    RectTransform* c = content_.get();
    if (!c) {
        return;
    }
    if (!horizontal_) {
        delta.x = 0.0f;
    }
    if (!vertical_) {
        delta.y = 0.0f;
    }
    c->transform().setLocalPosition(c->transform().localPosition() + glm::vec3(delta, 0.0f));
    // The move is made first and then measured, so the correction lands exactly on the edge.
    if (movement_ == Movement::Clamped) {
        Extents e;
        if (extents(e)) {
            const glm::vec2 back = outOfBounds(e);
            c->transform().setLocalPosition(c->transform().localPosition() + glm::vec3(back, 0.0f));
        }
    }
    changed();
}

void ScrollView::onBeginDrag(const PointerEventData&) {
    dragging_ = true;
    // Grabbing content that is still gliding stops it at once.
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::onDrag(const PointerEventData& ev) {
    if (!dragging_) {
        return;
    }
    const Canvas* canvas = viewport()->rootCanvas();
    // The pointer's movement is in screen pixels and the content's position in canvas pixels: at a
    // scale factor of 2, 10 screen pixels move it by 5.
    glm::vec2 delta = ev.delta / (canvas ? canvas->scaleFactor() : 1.0f);
    if (movement_ == Movement::Elastic) {
        Extents e;
        if (extents(e)) {
            const glm::vec2 off = outOfBounds(e);
            for (int a = 0; a < 2; ++a) {
                // Past the edge the content follows the finger at half speed.
                if (off[a] != 0.0f && (off[a] > 0.0f) != (delta[a] > 0.0f)) {
                    delta[a] *= 0.5f;
                }
            }
        }
    }
    moveContent(delta);
    const float dt = engine().time().unscaledDeltaTime();
    if (dt > 0.0f) {
        const glm::vec2 v = delta / dt;
        // From rest, two frames at 500 pixels a second give 250 and then 375, so one jerky frame
        // doesn't decide the throw.
        velocity_ = glm::mix(velocity_, v, 0.5f); // smoothed over the last frames
    }
}

void ScrollView::onEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia_) {
        velocity_ = glm::vec2(0.0f);
    }
}

void ScrollView::onFrame() {
    if (dragging_ || !content_.get()) {
        return;
    }
    const float dt = engine().time().unscaledDeltaTime();
    Extents e;
    if (!extents(e) || dt <= 0.0f) {
        return;
    }
    const glm::vec2 off = outOfBounds(e);
    glm::vec2 move(0.0f);
    for (int a = 0; a < 2; ++a) {
        // The spring goes before inertia and clears the velocity, so a throw that crosses the edge
        // ends there and is drawn back.
        if (movement_ == Movement::Elastic && off[a] != 0.0f) {
            // Springs back over about the elasticity time; the last pixel snaps.
            const float k = 1.0f - std::exp(-dt * 4.0f / elasticity_);
            move[a] = std::abs(off[a]) < 0.5f ? off[a] : off[a] * k;
            velocity_[a] = 0.0f;
        } else if (inertia_ && velocity_[a] != 0.0f) {
            // The power spreads the loss over the frames: at a rate of 0.135, 600 pixels a second
            // falls to 81 after one second, whatever the frame length.
            velocity_[a] *= std::pow(decelerationRate_, dt);
            if (std::abs(velocity_[a]) < 1.0f) {
                velocity_[a] = 0.0f;
            }
            move[a] = velocity_[a] * dt;
        }
    }
    if (move != glm::vec2(0.0f)) {
        moveContent(move);
    }
}

void ScrollView::setHorizontalScrollbar(Scrollbar* bar) {
    hBar_ = bar;
    if (bar) {
        bar->setVertical(false);
        // The listener holds a handle because the bar may outlive the view. It passes the other
        // axis's present position along, so this bar moves only its own.
        bar->onValueChanged.add([self = Handle<ScrollView>(this)](float v) {
            if (ScrollView* s = self.get(); s && !s->updatingBars_) {
                s->setNormalizedPosition({v, s->normalizedPosition().y});
            }
        });
    }
    updateScrollbars();
}

void ScrollView::setVerticalScrollbar(Scrollbar* bar) {
    vBar_ = bar;
    if (bar) {
        bar->setVertical(true);
        bar->onValueChanged.add([self = Handle<ScrollView>(this)](float v) {
            if (ScrollView* s = self.get(); s && !s->updatingBars_) {
                s->setNormalizedPosition({s->normalizedPosition().x, v});
            }
        });
    }
    updateScrollbars();
}

void ScrollView::updateScrollbars() {
    Extents e;
    if (!extents(e)) {
        return;
    }
    // setValue() below notifies. Without this flag the view's own listener would call
    // setNormalizedPosition(), which stops inertia and, as bar values are clamped, would pull
    // elastic content back in at once.
    updatingBars_ = true;
    const glm::vec2 n = normalizedPosition();
    Scrollbar* bars[2] = {hBar_.get(), vBar_.get()};
    for (int a = 0; a < 2; ++a) {
        if (Scrollbar* b = bars[a]) {
            const float cs = e.contentMax[a] - e.contentMin[a];
            // The handle's share is the visible part: a view of 100 over content of 400 gives
            // 0.25. Larger results are clamped by the bar, and empty content fills it.
            b->setSize(cs > 0.0f ? (e.viewMax[a] - e.viewMin[a]) / cs : 1.0f);
            b->setValue(n[a]);
        }
    }
    updatingBars_ = false;
}

void ScrollView::changed() {
    updateScrollbars();
    const glm::vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        // Stored before the listeners run, so one that moves the content again is compared with
        // the current position.
        lastNormalized_ = n;
        onValueChanged.invoke(n);
    }
}

} // namespace plat
