/*
 * Turns world points into pointer and key events and steps the harness after them, so the game
 * handles input as it would from a window. Presses, moves and releases are the base; taps, drags
 * and holds are built from them. The last world point is remembered by each of these, which lets a
 * release without a point end the gesture where it stands.
 */
#include "support/PointerDriver.h"

#include "platform/input/PointerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>
#include <string>

namespace test {

// Systems the engine already has are reused, so several drivers on one engine share the same
// pointer input.
PointerDriver::PointerDriver(Harness& harness) : harness_(&harness) {
    plat::Engine& e = harness.engine();
    if (!e.findSystem<plat::PhysicsWorld>()) {
        e.addSystem<plat::PhysicsWorld>(e);
    }
    input_ = e.findSystem<plat::PointerInput>();
    if (!input_) {
        input_ = &e.addSystem<plat::PointerInput>(e);
    }
}

// Without a main camera the world point is passed on unchanged as the screen point.
glm::vec2 PointerDriver::toScreen(glm::vec2 world) const {
    if (plat::Camera* cam = plat::Camera::main()) {
        return glm::vec2(cam->worldToScreenPoint(glm::vec3(world, 0.0f)));
    }
    return world;
}

glm::vec2 PointerDriver::centreOf(std::string_view name) const {
    plat::GameObject* go = harness_->engine().findObject(name);
    if (!go) {
        // A non-fatal failure: the test is marked failed but runs on, with the origin as the
        // point.
        ADD_FAILURE() << "no active object named " << name;
        return glm::vec2(0.0f);
    }
    auto* c = go->getComponent<plat::Collider2D>();
    if (!c) {
        ADD_FAILURE() << "object " << name << " has no collider";
        return glm::vec2(go->transform().position());
    }
    return glm::vec2(c->bounds().center);
}

void PointerDriver::press(glm::vec2 world) {
    last_ = world;
    input_->pointerPressed(toScreen(world));
    harness_->step();
}

void PointerDriver::moveTo(glm::vec2 world) {
    last_ = world;
    input_->pointerMoved(toScreen(world));
    harness_->step();
}

// Both events are queued ahead of a single step, so no frame runs between press and move.
void PointerDriver::pressMovingTo(glm::vec2 from, glm::vec2 to) {
    last_ = to;
    input_->pointerPressed(toScreen(from));
    input_->pointerMoved(toScreen(to));
    harness_->step();
}

void PointerDriver::release(glm::vec2 world) {
    last_ = world;
    input_->pointerReleased(toScreen(world));
    harness_->step();
}

void PointerDriver::release() {
    release(last_);
}

void PointerDriver::tap(glm::vec2 world) {
    press(world);
    release(world);
}

void PointerDriver::drag(glm::vec2 from, glm::vec2 to, int frames) {
    dragPath({from, to}, frames);
}

void PointerDriver::dragPath(const std::vector<glm::vec2>& path, int framesPerSegment) {
    if (path.empty()) {
        return;
    }
    press(path.front());
    // The start of a segment is not sent again. With 4 frames, t runs 0.25, 0.5, 0.75, 1, so each
    // segment ends exactly on its point; three points then take 1 + 8 + 1 = 10 frames. A single
    // point gives a plain tap, and zero frames jump from press to release.
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int f = 1; f <= framesPerSegment; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(std::max(framesPerSegment, 1));
            moveTo(glm::mix(path[i - 1], path[i], t));
        }
    }
    release(path.back());
}

void PointerDriver::hold(glm::vec2 world, float seconds) {
    press(world);
    harness_->runFor(seconds);
    release(world);
}

void PointerDriver::pressKey(std::string_view key) {
    input_->keyChanged(key, true);
    // The step between down and up gives the game one frame in which the key is held.
    harness_->step();
    input_->keyChanged(key, false);
    harness_->step();
}

void PointerDriver::holdKey(std::string_view key, float seconds) {
    input_->keyChanged(key, true);
    harness_->runFor(seconds);
    input_->keyChanged(key, false);
    harness_->step();
}

} // namespace test
