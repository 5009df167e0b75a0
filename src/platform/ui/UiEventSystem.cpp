/*
 * Turns each pointer state it is given into events on interface objects. process() raycasts,
 * updates hover, starts a press that lands on a graphic, then handles drag and release, in that
 * order, so a press and release within one call still make a click. The targets are chosen at the
 * press and kept by handle until the release, so one destroyed in between reads as none.
 * targetFor() picks the object that gets an event and send() delivers it to that object's
 * components.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/log/Log.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

#include <algorithm>
#include <cmath>

namespace plat {

UiEventSystem& UiEventSystem::of(Engine& engine) {
    if (auto* s = engine.findSystem<UiEventSystem>()) {
        return *s;
    }
    return engine.addSystem<UiEventSystem>(engine);
}

void UiEventSystem::setDragThreshold(float pixels) {
    if (!std::isfinite(pixels) || pixels < 0.0f) {
        Log::warn("UI", "drag threshold {} turned away", pixels);
        return;
    }
    dragThreshold_ = pixels;
}

void UiEventSystem::canvasEnabled(Canvas& canvas) {
    // Taking the canvas out before adding it keeps it in the list once, even when it reports
    // twice. Handles to canvases that are gone leave with it.
    std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
    canvases_.emplace_back(canvas);
}

void UiEventSystem::canvasDisabled(Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

bool UiEventSystem::isPointerOverInterface(glm::vec2 screen) const {
    // Inside a frame the scene's pointer hooks ask right after this frame's pointer pass: the answer
    // for the same point is the one already found.
    if (engine_->inFrame() && lastProcessed_ && lastProcessed_->first == engine_->time().frameCount() &&
        lastProcessed_->second == screen) {
        return overInterface_;
    }
    return raycast(screen) != nullptr;
}

std::vector<Graphic*> UiEventSystem::raycastAll(glm::vec2 screen) const {
    std::vector<Canvas*> canvases;
    canvases.reserve(canvases_.size());
    for (const auto& h : canvases_) {
        if (Canvas* c = h.get(); c && c->isActiveAndEnabled()) {
            canvases.push_back(c);
        }
    }
    // In the order the render system draws them (layer, order, creation): the last drawn is tried
    // first.
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const int la = SortingLayers::indexOf(a->sortingLayerName());
        const int lb = SortingLayers::indexOf(b->sortingLayerName());
        if (la != lb) {
            return la < lb;
        }
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        // The instance id settles ties, so the result does not depend on the order in which
        // canvases were enabled.
        return a->instanceId() < b->instanceId();
    });
    std::vector<Graphic*> out;
    // Orders 1, 5 and 3 on one layer sort to 1, 3, 5 and are tried as 5, 3, 1, which puts the
    // topmost hit at the front for raycast().
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const auto hits = (*it)->raycastAll(screen);
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

Graphic* UiEventSystem::raycast(glm::vec2 screen) const {
    const auto hits = raycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

// Climbs from the hit towards the root and stops at the first object with an active component that
// handles the event. When there is none the hit itself is the answer, so only a null hit gives
// null.
GameObject* UiEventSystem::targetFor(GameObject* hit, unsigned event) const {
    if (!hit) {
        return nullptr;
    }
    for (Transform* t = &hit->transform(); t; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (const auto& c : go.components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && c->isActiveAndEnabled() && (h->handledPointerEvents() & event)) {
                return &go;
            }
        }
    }
    return hit;
}

void UiEventSystem::send(GameObject* target, const PointerEventData& data,
                         void (Component::*hook)(const PointerEventData&)) const {
    if (!target) {
        return;
    }
    const auto components = target->components(); // a hook may add or remove components
    for (const auto& c : components) {
        // Checked right before each call, since a hook run earlier in this loop may have disabled
        // or destroyed the component.
        if (c->isActiveAndEnabled() && !c->isDestroyRequested()) {
            ((*c).*hook)(data);
        }
    }
}

// The hit and all its parents count as hovered. Moving from one child to its sibling therefore
// sends an exit to the first and an enter to the second, and nothing to the parent they share.
// Exits run from the innermost object outwards, enters from the root inwards.
void UiEventSystem::updateHover(GameObject* hit, const PointerEventData& data) {
    std::vector<GameObject*> now;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        now.push_back(&t->gameObject());
    }
    std::vector<Handle<GameObject>> before = hovered_;
    for (const auto& h : before) {
        GameObject* go = h.get();
        if (go && std::find(now.begin(), now.end(), go) == now.end()) {
            send(go, data, &Component::onPointerExit);
        }
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const bool was =
            std::any_of(before.begin(), before.end(), [&](const auto& h) { return h.get() == *it; });
        if (!was) {
            send(*it, data, &Component::onPointerEnter);
        }
    }
    hovered_.assign(now.begin(), now.end());
}

bool UiEventSystem::process(const PointerState& p) {
    Graphic* graphic = raycast(p.position);
    GameObject* hit = graphic ? &graphic->gameObject() : nullptr;
    // Stored before any hook runs, so a hook that asks about this point gets this frame's answer.
    overInterface_ = hit != nullptr;
    lastProcessed_ = {engine_->time().frameCount(), p.position};
    PointerEventData data{p.position, pressActive_ ? pressPosition_ : p.pressPosition, p.delta, dragging_};
    updateHover(hit, data);

    bool pressTaken = false;
    // A quick flick moves in the frame of its press: the press belongs where it went down.
    Graphic* pressGraphic = !p.pressedThisFrame             ? nullptr
                            : p.pressPosition == p.position ? graphic
                                                            : raycast(p.pressPosition);
    // With no graphic under the press point nothing starts and the call returns false, which
    // leaves the press to the scene.
    if (GameObject* pressed = pressGraphic ? &pressGraphic->gameObject() : nullptr) {
        pressActive_ = true;
        dragging_ = false;
        eligibleForClick_ = true;
        pressPosition_ = p.pressPosition;
        pressHit_ = pressed;
        // Each event gets its own target: a press on a button inside a scroll view can click the
        // button and drag the view.
        pressTarget_ = targetFor(pressed, PointerEvents::Press);
        clickTarget_ = targetFor(pressed, PointerEvents::Click);
        dragTarget_ = targetFor(pressed, PointerEvents::Drag);
        // data was filled in before this press was known, so its press fields are brought up to
        // date for the hooks.
        data.pressPosition = pressPosition_;
        data.dragging = false;
        send(pressTarget_.get(), data, &Component::onPointerPressed);
        pressTaken = true;
    }
    // The release frame counts too, so a flick that goes down, moves and comes up in one frame
    // still begins its drag.
    if (pressActive_ && (p.held || p.releasedThisFrame)) {
        // Measured from the press point, not from frame to frame: with a threshold of 10, steps of
        // 4 pixels begin the drag at the third, 12 pixels away.
        if (!dragging_ && glm::length(p.position - pressPosition_) >= dragThreshold_) {
            dragging_ = true;
            data.dragging = true;
            // A drag taken by another element (a scroll view under a button) cancels the click.
            if (dragTarget_.get() != clickTarget_.get()) {
                eligibleForClick_ = false;
            }
            send(dragTarget_.get(), data, &Component::onBeginDrag);
            // The step that crossed the threshold is sent as a drag as well, so this frame's
            // movement is not lost.
            if (p.delta != glm::vec2(0.0f)) {
                send(dragTarget_.get(), data, &Component::onDrag);
            }
        } else if (dragging_ && p.delta != glm::vec2(0.0f)) {
            send(dragTarget_.get(), data, &Component::onDrag);
        }
    }
    if (pressActive_ && p.releasedThisFrame) {
        send(pressTarget_.get(), data, &Component::onPointerReleased);
        // The click target is tested for null first: a destroyed target and a release over nothing
        // would otherwise compare equal. Comparing targets rather than hits lets a press on a
        // button's label and a release on its icon count as one click.
        if (eligibleForClick_ && clickTarget_.get() &&
            targetFor(hit, PointerEvents::Click) == clickTarget_.get()) {
            send(clickTarget_.get(), data, &Component::onPointerClick);
        }
        if (dragging_) {
            // A mouse button often comes up in a frame of its own: the flick that ended the drag
            // is the movement of the frame before.
            if (data.delta == glm::vec2(0.0f)) {
                data.delta = previousDelta_;
            }
            send(dragTarget_.get(), data, &Component::onEndDrag);
        }
        // Cleared after the hooks, so that during them dragging() and pressedObject() still
        // describe the press that is ending.
        pressActive_ = false;
        dragging_ = false;
        pressHit_.reset();
        pressTarget_.reset();
        clickTarget_.reset();
        dragTarget_.reset();
    }
    // Set last, because the end of a drag above needs the movement of the call before.
    previousDelta_ = p.delta;
    return pressTaken;
}

void UiEventSystem::runPhase(FramePhase phase, Engine& engine) {
    (void)engine;
    if (phase == FramePhase::Input && source_) {
        process(source_());
    }
}

} // namespace plat
