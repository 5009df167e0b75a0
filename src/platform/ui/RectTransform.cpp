/*
 * Computes an interface element's rectangle from its parent's size, two anchors, a pivot and a
 * size delta. Nothing derived is cached: a size question climbs the parents until a canvas, or a
 * parent without a rectangle, ends it. Position lives in the Transform alone, and the anchored
 * position is worked out from it when asked. Points pass from local to world, canvas and screen
 * space, and touches take the same path backwards.
 */
#include "platform/ui/RectTransform.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace plat {

namespace {

bool finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool accept(glm::vec2 v, const char* what) {
    if (!finite(v)) {
        Log::warn("UI", "RectTransform {} ({}, {}) turned away", what, v.x, v.y);
        return false;
    }
    return true;
}

} // namespace

// Adds the component when missing, so even a caller that only wants to read may change the object.
RectTransform& RectTransform::of(GameObject& go) {
    if (auto* r = go.getComponent<RectTransform>()) {
        return *r;
    }
    return go.addComponent<RectTransform>();
}

RectTransform::Rect RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) {
        return {};
    }
    GameObject& p = parent->gameObject();
    // The canvas is asked first, so an object with both components gives its children the canvas's
    // rectangle.
    if (auto* c = p.getComponent<Canvas>()) {
        return c->rect();
    }
    if (auto* r = p.getComponent<RectTransform>()) {
        return r->rect();
    }
    return {};
}

// The anchors span a box in the parent, and the pivot picks the point inside it. With a parent
// from -100 to 100, anchors 0 and 1 and pivot 0.25, the reference is -50.
glm::vec2 RectTransform::anchorReference(const Rect& parent) const {
    const glm::vec2 size = parent.size();
    const glm::vec2 lo = parent.min + size * anchorMin_;
    const glm::vec2 hi = parent.min + size * anchorMax_;
    return lo + (hi - lo) * pivot_;
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(glm::vec2 v) {
    if (!accept(v, "anchored position")) {
        return;
    }
    const glm::vec2 p = anchorReference(parentRect()) + v;
    // z is carried over, since anchors only decide x and y.
    transform().setLocalPosition({p.x, p.y, transform().localPosition().z});
}

void RectTransform::setAnchorMin(glm::vec2 v) {
    setAnchors(v, anchorMax_);
}
void RectTransform::setAnchorMax(glm::vec2 v) {
    setAnchors(anchorMin_, v);
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    if (!accept(min, "anchor min") || !accept(max, "anchor max")) {
        return;
    }
    // Must be read before the anchors change, as it is derived from them. With a parent from -100
    // to 100, moving both anchors from 0.5 to 0 shifts the reference from 0 to -100, so an
    // anchored x of 10 takes the local x from 10 to -90.
    const glm::vec2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    setAnchoredPosition(ap);
}

void RectTransform::setPivot(glm::vec2 v) {
    if (!accept(v, "pivot")) {
        return;
    }
    const glm::vec2 ap = anchoredPosition();
    pivot_ = v;
    setAnchoredPosition(ap);
}

void RectTransform::setSizeDelta(glm::vec2 v) {
    if (accept(v, "size delta")) {
        sizeDelta_ = v;
    }
}

void RectTransform::setSize(glm::vec2 size) {
    if (!accept(size, "size")) {
        return;
    }
    // The inverse of rect(): in a parent 200 wide with anchors 0 and 1, a size of 180 stores a
    // delta of -20.
    sizeDelta_ = size - parentRect().size() * (anchorMax_ - anchorMin_);
}

RectTransform::Rect RectTransform::rect() const {
    if (auto* c = gameObject().getComponent<Canvas>()) {
        return c->rect();
    }
    const glm::vec2 size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the local origin, so a width of 180 with pivot 0.5 runs from -90 to 90.
    return {-pivot_ * size, (glm::vec2(1.0f) - pivot_) * size};
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.min.x, r.min.y, 0}), t.transformPoint({r.max.x, r.min.y, 0}),
            t.transformPoint({r.max.x, r.max.y, 0}), t.transformPoint({r.min.x, r.max.y, 0})};
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<Canvas>()) {
            // The climb goes on after a hit, so the outermost of nested canvases wins.
            found = c;
        }
    }
    return found;
}

std::array<glm::vec2, 4> RectTransform::canvasCorners() const {
    const auto w = worldCorners();
    Canvas* c = rootCanvas();
    std::array<glm::vec2, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without a canvas, world x and y stand in for canvas pixels, and screenCorners() passes
        // them on unchanged.
        out[i] = c ? c->worldToCanvas(w[i]) : glm::vec2(w[i]);
    }
    return out;
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
    auto corners = canvasCorners();
    if (Canvas* c = rootCanvas()) {
        for (auto& p : corners) {
            p = c->canvasToScreen(p);
        }
    }
    return corners;
}

RectTransform::Rect RectTransform::screenRect() const {
    const auto c = screenCorners();
    Rect r{c[0], c[0]};
    for (const auto& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

glm::vec2 RectTransform::screenToLocal(glm::vec2 screen) const {
    Canvas* c = rootCanvas();
    if (!c) {
        return glm::vec2(transform().inverseTransformPoint({screen, 0}));
    }
    return glm::vec2(transform().inverseTransformPoint(c->canvasToWorld(c->screenToCanvas(screen))));
}

bool RectTransform::containsScreenPoint(glm::vec2 screen) const {
    // Flattened elements (a zero scale) take no touches.
    const glm::vec3 s = transform().lossyScale();
    // A zero scale has no inverse, so this must come before screenToLocal().
    if (s.x == 0.0f || s.y == 0.0f) {
        return false;
    }
    return rect().contains(screenToLocal(screen));
}

} // namespace plat
