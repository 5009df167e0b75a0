/*
 * Measures a column, stretches its two pillars and retires the column once it passes the
 * checkpoint. Init has to come first, because onFrame does nothing without a checkpoint.
 */
#include "playroom/floppy/Obstacle.h"

#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace game::PlayRoom::Scripts::FloppyGame {

void Obstacle::Init(plat::GameObject& checkpoint, std::function<void()> onDisappear) {
    disableCheckpoint = &checkpoint;
    OnDisappear = std::move(onDisappear);
    if (plat::GameObject* t = top.get()) {
        if (const auto* sr = t->getComponent<plat::SpriteRenderer>(); sr && sr->sprite()) {
            // The absolute value keeps the width positive for a mirrored pillar. UpdateScale
            // leaves the x scale alone, so one measurement stays valid.
            obstaclesWidth = sr->sprite()->worldSize().x * std::abs(t->transform().lossyScale().x);
        }
    }
}

void Obstacle::UpdateScale(float newBottomScale, float newTopScale) {
    bottomScale = newBottomScale;
    topScale = newTopScale;
    if (plat::GameObject* b = bottom.get()) {
        const glm::vec3 s = b->transform().localScale();
        b->transform().setLocalScale({s.x, newBottomScale, 1.0f});
    }
    if (plat::GameObject* t = top.get()) {
        const glm::vec3 s = t->transform().localScale();
        // The negative y scale makes the pillar hang downwards whatever sign comes in: 0.4 and
        // -0.4 both give -0.4.
        t->transform().setLocalScale({s.x, -std::abs(newTopScale), 1.0f});
    }
}

void Obstacle::onFrame() {
    const plat::GameObject* mark = disableCheckpoint.get();
    if (!mark || transform().position().x >= mark->transform().position().x) {
        return;
    }
    // Hiding and moving come before the callback, which may take this same column from the pool
    // and place it anew; a later reset would undo that.
    gameObject().setActive(false);
    transform().setPosition({0.0f, 0.0f, 0.0f});
    if (OnDisappear) {
        // Calling a copy keeps the function alive even if the callback replaces OnDisappear.
        const auto disappear = OnDisappear;
        disappear();
    }
}

} // namespace game::PlayRoom::Scripts::FloppyGame
