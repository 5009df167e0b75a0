/*
 * Turns queued pointer events into one pointer state per frame, then into component hooks on the
 * object under the press. The Clock phase updates keyboard, accelerometer and pointer state; the
 * Input phase must follow it, since it converts that state to world points and sends the hooks.
 * The object hit at the press is remembered and gets the drags and the release, wherever the
 * pointer has moved since.
 */
#include "platform/input/PointerInput.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

#include <cmath>

namespace plat {

PointerInput::PointerInput(Engine& engine) : engine_(&engine) {}

bool PointerInput::accept(glm::vec2 s, const char* what) const {
    // A NaN let in here would spread into position, delta and the world points.
    if (std::isfinite(s.x) && std::isfinite(s.y)) {
        return true;
    }
    Log::warn("INPUT", "pointer {} at ({}, {}) turned away", what, s.x, s.y);
    return false;
}

void PointerInput::pointerMoved(glm::vec2 screen) {
    if (accept(screen, "move")) {
        pending_.push_back({Kind::Move, screen});
    }
}

void PointerInput::pointerPressed(glm::vec2 screen) {
    if (accept(screen, "press")) {
        pending_.push_back({Kind::Press, screen});
    }
}

void PointerInput::pointerReleased(glm::vec2 screen) {
    if (accept(screen, "release")) {
        pending_.push_back({Kind::Release, screen});
    }
}

void PointerInput::keyChanged(std::string_view key, bool down) {
    keyboard_.keyChanged(key, down);
}

void PointerInput::setInterfaceHandler(std::function<bool(const PointerState&)> handler) {
    interfaceHandler_ = std::move(handler);
}

void PointerInput::runPhase(FramePhase phase, Engine& engine) {
    if (phase == FramePhase::Clock) {
        keyboard_.beginFrame();
        // Runs after the keyboard's beginFrame() because it asks whether the shake key is down in
        // this frame.
        accelerometer_.beginFrame(engine.time().frameCount(), keyboard_);
        beginFrame();
    } else if (phase == FramePhase::Input) {
        deliver();
    }
}

void PointerInput::beginFrame() {
    // Delta spans all movement applied in this frame, including moves made before a press.
    const glm::vec2 before = state_.position;
    state_.pressedThisFrame = false;
    state_.releasedThisFrame = false;
    // Events apply in order until the button changes a second time; the rest waits a frame.
    std::size_t used = 0;
    bool changed = false;
    for (; used < pending_.size(); ++used) {
        const Event& e = pending_[used];
        if (e.kind == Kind::Move) {
            state_.position = e.screen;
            continue;
        }
        const bool press = e.kind == Kind::Press;
        if (press == state_.held) {
            state_.position = e.screen; // a second press while held, or a stray release
            continue;
        }
        // Press at (5, 5), move to (9, 5), release: the first two apply now, leaving position (9,
        // 5) and pressPosition (5, 5). The release stays queued, so a quick click still shows as a
        // press in one frame and a release in a later one.
        if (changed) {
            break;
        }
        changed = true;
        state_.position = e.screen;
        state_.held = press;
        if (press) {
            state_.pressedThisFrame = true;
            state_.pressPosition = e.screen;
        } else {
            state_.releasedThisFrame = true;
        }
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    state_.delta = state_.position - before;
}

Camera* PointerInput::camera() const {
    Camera* cam = camera_.get();
    // The cached camera is kept while it stays active; otherwise the current main camera replaces
    // it, which may be null.
    if (!cam || !cam->isActiveAndEnabled()) {
        cam = Camera::main();
        camera_ = cam;
    }
    return cam;
}

glm::vec2 PointerInput::toWorld(glm::vec2 screen) const {
    if (Camera* cam = camera()) {
        return glm::vec2(cam->screenToWorldPoint(glm::vec3(screen, 0.0f)));
    }
    // Without a camera, screen pixels serve as world coordinates.
    return screen;
}

void PointerInput::updateWorldPoint() {
    if (state_.pressedThisFrame) {
        // Each press chooses the main camera afresh; the drag that follows keeps that camera while
        // it stays active, even if another becomes main.
        camera_.reset();
        pressWorld_ = toWorld(state_.pressPosition);
    }
    world_ = toWorld(state_.position);
}

Collider2D* PointerInput::hitTest() const {
    return pick(world_);
}

Collider2D* PointerInput::pick(glm::vec2 worldPoint) const {
    auto* world = engine_->findSystem<PhysicsWorld>();
    if (!world) {
        return nullptr;
    }
    const Camera* cam = camera();
    // Only layers the camera draws can be hit; with no camera, every layer counts.
    return world->pick(worldPoint, cam ? cam->cullingMask() : PhysicsWorld::kAllLayers, hitsTriggers_);
}

void PointerInput::send(GameObject& go, void (Component::*hook)()) {
    const auto comps = go.components(); // hooks may change the list
    for (const auto& c : comps) {
        // Checked just before each call, since an earlier hook in this loop may have disabled or
        // destroyed a later component.
        if (c->isActiveAndEnabled() && !c->isDestroyRequested()) {
            ((*c).*hook)();
        }
    }
}

void PointerInput::deliver() {
    updateWorldPoint();
    // Asked every frame, pressed or not, but only the answer in the press frame decides who owns
    // the gesture.
    overInterface_ = interfaceHandler_ ? interfaceHandler_(state_) : false;

    if (state_.pressedThisFrame) {
        pressActive_ = true;
        // Cleared before the interface check: with no object remembered, the later drag and
        // release frames of an interface press send nothing.
        pressed_.reset();
        if (overInterface_) {
            return; // the interface has this press, drag and release included
        }
        // A quick flick moves in the frame of its press: the press belongs where it went down.
        if (Collider2D* hit = pick(pressWorld_)) {
            pressed_ = &hit->gameObject();
            send(hit->gameObject(), &Component::onPointerDown);
            // ... and the move that came with it is already a drag.
            if (GameObject* go = pressed_.get();
                go && !go->isDestroyRequested() && state_.position != state_.pressPosition) {
                send(*go, &Component::onPointerDrag);
            }
        }
        return;
    }
    // No press is in progress, so hovering sends no hooks.
    if (!pressActive_) {
        return;
    }
    if (state_.releasedThisFrame) {
        // The gesture is closed before any hook runs; go keeps the target for the last calls.
        pressActive_ = false;
        GameObject* go = pressed_.get();
        pressed_.reset();
        // The movement that came with the release is still part of the drag.
        if (go && !go->isDestroyRequested() && state_.delta != glm::vec2(0.0f)) {
            send(*go, &Component::onPointerDrag);
        }
        // Tested a second time because the drag hook just above may have requested destruction.
        if (go && !go->isDestroyRequested()) {
            send(*go, &Component::onPointerUp);
        }
        return;
    }
    // While held, the drag hook runs every frame, even when the pointer is still.
    if (GameObject* go = pressed_.get(); go && !go->isDestroyRequested()) {
        send(*go, &Component::onPointerDrag);
    }
}

} // namespace plat
