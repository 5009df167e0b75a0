/*
 * Draws the interface tree under the canvas and finds which elements lie under a screen point.
 * Both jobs are recursive walks, drawNode() and collect(), that visit parents before children and
 * stop at inactive objects and at nested canvases that are active. raycastAll() reverses the
 * collected order to put the topmost first. The scale factor depends on the screen size, which
 * draw() refreshes before it walks the tree.
 */
#include "platform/ui/Canvas.h"

#include "platform/log/Log.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderContext.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiEventSystem.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Canvas::setReferenceResolution(glm::vec2 r) {
    // scaleFactor() divides by both parts and takes a logarithm, so zero, negative or non-finite
    // values must not get in.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || r.x <= 0 || r.y <= 0) {
        Log::warn("UI", "canvas reference resolution ({}, {}) turned away", r.x, r.y);
        return;
    }
    referenceResolution_ = r;
}

void Canvas::setMatchWidthOrHeight(float m) {
    if (!std::isfinite(m)) {
        Log::warn("UI", "canvas match {} turned away", m);
        return;
    }
    match_ = std::clamp(m, 0.0f, 1.0f);
}

void Canvas::setScreenSize(glm::vec2 size) {
    // An unusable size leaves the last good one in place, which keeps the logarithms in
    // scaleFactor() finite.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x <= 0 || size.y <= 0) {
        return;
    }
    screenSize_ = size;
}

float Canvas::scaleFactor() const {
    if (!scaleWithScreen_) {
        return 1.0f;
    }
    // Blending the logarithms makes opposite ratios cancel: with a 1920 by 1080 reference, a 3840
    // by 540 screen gives 1 and -1, and a match of 0.5 yields a factor of 1, where a plain average
    // of 2 and 0.5 would give 1.25.
    const float lw = std::log2(screenSize_.x / referenceResolution_.x);
    const float lh = std::log2(screenSize_.y / referenceResolution_.y);
    return std::exp2(lw + (lh - lw) * match_);
}

glm::vec2 Canvas::worldToCanvas(glm::vec3 world) const {
    return glm::vec2(transform().inverseTransformPoint(world));
}

glm::vec3 Canvas::canvasToWorld(glm::vec2 canvas) const {
    return transform().transformPoint({canvas, 0.0f});
}

void Canvas::onCreated() {
    UiEventSystem::of(engine());
}

void Canvas::onEnabled() {
    UiEventSystem::of(engine()).canvasEnabled(*this);
}

void Canvas::onDisabled() {
    // Looked up rather than requested through of(), since there may be no event system left to
    // tell.
    if (auto* ui = engine().findSystem<UiEventSystem>()) {
        ui->canvasDisabled(*this);
    }
}

void Canvas::draw(RenderContext& ctx) {
    // The game area, not the window: the bars around it belong to no canvas.
    const glm::vec2 screen = ctx.screenSize();
    if (screen.x > 0.0f && screen.y > 0.0f) {
        setScreenSize(screen);
    }
    drawNode(gameObject(), ctx, 1.0f);
}

void Canvas::drawNode(GameObject& go, RenderContext& ctx, float alpha) {
    if (!go.activeInHierarchy()) {
        return;
    }
    // The walk starts at this canvas's own object; without this test it would find itself there
    // and draw nothing.
    if (&go != &gameObject()) {
        if (auto* nested = go.getComponent<Canvas>(); nested && nested->isActiveAndEnabled()) {
            return; // it draws itself
        }
    }
    if (auto* group = go.getComponent<CanvasGroup>(); group && group->enabled()) {
        // Group alphas multiply down the tree, so 0.5 inside 0.5 draws at 0.25. The parameter is a
        // copy, so siblings are not affected.
        alpha *= group->alpha();
    }
    // Nothing below could become visible again, so the whole branch is skipped.
    if (alpha <= 0.0f) {
        return;
    }
    RenderBackend& backend = ctx.backend();
    for (auto* g : go.getComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            backend.setDrawOwner(g->instanceId());
            g->drawGraphic(ctx, alpha);
        }
    }
    // Other interface renderers (a speaker's skeleton) draw in tree order through the canvas.
    for (auto* r : go.getComponents<Renderer>()) {
        // A canvas is itself a screen-space renderer, so without these exclusions it would draw
        // itself again without end.
        if (r != this && r->screenSpace() && !dynamic_cast<Canvas*>(r) && r->isActiveAndEnabled()) {
            backend.setDrawOwner(r->instanceId());
            CanvasRenderContext canvasCtx(*this, ctx);
            r->draw(canvasCtx);
        }
    }
    // Hands ownership back to the canvas after the elements above claimed it.
    backend.setDrawOwner(instanceId());
    auto* mask = go.getComponent<RectMask>();
    // Decided once, before the children draw, so that each push below is matched by its pop.
    const bool clip = mask && mask->isActiveAndEnabled();
    if (clip) {
        // The clip starts after this object's own graphics, so it limits only the children.
        const auto r = RectTransform::of(go).screenRect();
        ctx.pushClip(r.min, r.max);
    }
    for (Transform* child : go.transform().children()) {
        drawNode(child->gameObject(), ctx, alpha);
    }
    if (clip) {
        ctx.popClip();
    }
}

void Canvas::collect(GameObject& go, glm::vec2 screen, std::vector<Graphic*>& out) const {
    if (!go.activeInHierarchy()) {
        return;
    }
    if (&go != &gameObject()) {
        if (auto* nested = go.getComponent<Canvas>(); nested && nested->isActiveAndEnabled()) {
            return; // it answers for itself
        }
    }
    // Leaves out the whole branch, not just this object. Group alpha plays no part in this walk.
    if (auto* group = go.getComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts()) {
        return;
    }
    if (auto* mask = go.getComponent<RectMask>(); mask && mask->isActiveAndEnabled()) {
        if (!RectTransform::of(go).containsScreenPoint(screen)) {
            return; // nothing outside a mask takes touches
        }
    }
    // Parents are added before their children, matching the drawing order that raycastAll() relies
    // on when it reverses the list.
    for (auto* g : go.getComponents<Graphic>()) {
        if (g->isActiveAndEnabled() && g->raycastTarget() && g->hitTest(screen)) {
            out.push_back(g);
        }
    }
    for (Transform* child : go.transform().children()) {
        collect(child->gameObject(), screen, out);
    }
}

std::vector<Graphic*> Canvas::raycastAll(glm::vec2 screen) const {
    std::vector<Graphic*> out;
    if (!isActiveAndEnabled()) {
        return out;
    }
    collect(gameObject(), screen, out);
    std::reverse(out.begin(), out.end()); // drawn last is on top
    return out;
}

Bounds Canvas::bounds() const {
    const glm::vec2 half = screenSize_ * 0.5f;
    return {{half, 0.0f}, {half, 0.0f}};
}

} // namespace plat
