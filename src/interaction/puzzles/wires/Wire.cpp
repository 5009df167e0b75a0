/*
 * Lets the player drag a wire's loose end and settles on release whether it stays on a target or
 * returns to rest. Init comes first, as it fetches the line, collider and camera and copies the
 * targets. Pressing and dragging move the end with the pointer; releasing leads to placedOn, which
 * asks the puzzle through wireTouchedUp and follows its answer.
 */
#include "interaction/puzzles/wires/Wire.h"

#include "core/hub/GameManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

namespace {
glm::vec3 worldOf(const plat::Handle<plat::GameObject>& go) {
    // An unset or vanished object counts as the world origin.
    const plat::GameObject* g = go.get();
    return g ? g->transform().position() : glm::vec3(0.0f);
}
} // namespace

void Wire::Init(int selfIndex, const std::vector<plat::Handle<plat::GameObject>>& targets,
                float placingRadius, float shiftUp) {
    index_ = selfIndex;
    targetPos = targets;
    radius = placingRadius;
    shiftUpPos = shiftUp;
    line = gameObject().getComponent<plat::LineRenderer>();
    col = gameObject().getComponent<plat::Collider2D>();
    if (GameManager* gm = GameManager::shared()) {
        cam = gm->mainCamera;
    }
    transform().setPosition(worldOf(rightDefPos));
    if (plat::GameObject* cup = endCup.get()) {
        cup->transform().setLocalPosition(glm::vec3(0.0f));
    }
    if (plat::LineRenderer* l = line.get()) {
        // Point 0 stays at the socket, while point 1 follows the loose end in moveEndTo.
        l->setPositionCount(2);
        l->setPosition(0, worldOf(leftDefPos));
        l->setPosition(1, worldOf(rightDefPos));
    }
    if (plat::Collider2D* c = col.get()) {
        c->setEnabled(true);
    }
}

void Wire::disable() {
    if (plat::Collider2D* c = col.get()) {
        c->setEnabled(false);
    }
}

glm::vec3 Wire::pointer() const {
    const glm::vec3 p = pointerWorldPoint(engine(), cam.get());
    // Depth is dropped so that a dragged end stays on the plane z = 0.
    return {p.x, p.y, 0.0f};
}

void Wire::moveEndTo(glm::vec3 world) {
    if (plat::LineRenderer* l = line.get()) {
        l->setPosition(1, world);
    }
    transform().setPosition(world);
}

void Wire::showCup(bool show) {
    if (plat::GameObject* cup = endCup.get()) {
        cup->setActive(show);
    }
}

void Wire::onPointerDown() {
    moveEndTo(pointer());
    if (wireTouchedDown) {
        wireTouchedDown(this);
    }
}

void Wire::onPointerDrag() {
    moveEndTo(pointer() + glm::vec3(0.0f, shiftUpPos, 0.0f));
}

void Wire::onPointerUp() {
    const glm::vec3 p = pointer();
    // Adds the same upward shift as the drag, so the drop is judged where the end is seen, not
    // under the finger.
    placedOn(p.x, p.y + shiftUpPos);
}

bool Wire::ask(int target) {
    // With no callback set, every drop is refused and the end returns to rest.
    return wireTouchedUp && wireTouchedUp(this, target);
}

void Wire::placedOn(float x, float y) {
    for (std::size_t i = 0; i < targetPos.size(); ++i) {
        const plat::GameObject* t = targetPos[i].get();
        if (!t) {
            continue;
        }
        const glm::vec3 at = t->transform().position();
        // Depth is ignored and the edge is outside: with radius 0.5, an offset of (0.3, 0.3) is
        // about 0.42 and in reach, but exactly 0.5 is not.
        if (glm::distance(glm::vec2(at), glm::vec2(x, y)) >= radius) {
            continue;
        }
        // The first target in reach decides, even when a later one is free.
        if (ask(static_cast<int>(i))) {
            moveEndTo(at);
            showCup(false);
            return;
        }
        break;
    }
    // Reports that the end is on no target. After a refused target this is the second call for the
    // same release, and its answer is not used.
    ask(-1);
    moveEndTo(worldOf(rightDefPos));
    showCup(true);
}

} // namespace game
