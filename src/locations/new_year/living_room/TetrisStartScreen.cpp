/*
 * Plays a looping tutorial built from coroutines and tweens: the arrow dips, the shape steps down,
 * the tiles blink with the gift, then everything returns to its start. Init must run before the
 * screen is shown, because ResetState writes back the positions and the material that Init
 * recorded. ShowStartScreen starts the loop, and only Close ends it.
 */
#include "locations/new_year/living_room/TetrisStartScreen.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/tetris/TetrisItem.h"

namespace game {

void TetrisStartScreen::Init(std::shared_ptr<const TetrisData> data) {
    if (plat::SpriteRenderer* g = gift.get()) {
        giftOriginMaterial = g->material();
    }
    if (plat::GameObject* a = arrow.get()) {
        arrowOriginLocPos = glm::vec2(a->transform().localPosition());
    }
    if (plat::GameObject* s = shape.get()) {
        shapeOriginLocPos = glm::vec2(s->transform().localPosition());
    }
    for (const auto& h : tiles) {
        if (TetrisItem* tile = h.get()) {
            tile->Initialize(0, 0, data);
        }
    }
}

// Switches whole tile objects on or off; empty handles are skipped.
void TetrisStartScreen::showTiles(bool shown) {
    for (const auto& h : tiles) {
        if (TetrisItem* tile = h.get()) {
            tile->gameObject().setActive(shown);
        }
    }
}

void TetrisStartScreen::ShowStartScreen() {
    ResetState();
    gameObject().setActive(true);
    startRoutine(StartTutorial());
}

// Tweens are killed before the values are restored, since a running one would go on moving the
// object away from its origin.
void TetrisStartScreen::ResetState() {
    auto& tweens = engine().tweens();
    if (plat::GameObject* s = shape.get()) {
        tweens.killTweensOf(*s);
        s->transform().setLocalPosition({shapeOriginLocPos, 0.0f});
    }
    if (plat::GameObject* a = arrow.get()) {
        tweens.killTweensOf(*a);
        a->transform().setLocalPosition({arrowOriginLocPos, 0.0f});
    }
    if (plat::SpriteRenderer* g = gift.get()) {
        tweens.killTweensOf(g->gameObject());
        g->gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
        g->setMaterial(giftOriginMaterial);
    }
    showTiles(true);
}

// The routines stop first, so that the loop cannot start a new tween after the reset.
void TetrisStartScreen::Close() {
    stopAllRoutines();
    ResetState();
    gameObject().setActive(false);
}

// Never returns by itself. The fixed waits here and in BlinkTilesAndGift suspend every pass, even
// when the arrow and shape handles are empty.
plat::Routine TetrisStartScreen::StartTutorial() {
    for (;;) {
        co_await AnimateArrow();
        co_await MoveShapeDown();
        co_await BlinkTilesAndGift();
        co_await plat::WaitForSeconds{0.6f};
        ResetState();
    }
}

plat::Routine TetrisStartScreen::AnimateArrow() {
    showTiles(true);
    plat::GameObject* a = arrow.get();
    if (!a) {
        co_return;
    }
    a->setActive(true);
    auto move = engine().tweens().moveLocalY(*a, arrowDownPos, 0.4f);
    move.setEase(plat::Ease::OutSine);
    move.setLoops(3, plat::LoopType::Restart);
    co_await move;
    // The handle is read again because the arrow may have been destroyed during the wait.
    if (plat::GameObject* still = arrow.get()) {
        still->setActive(false);
    }
}

plat::Routine TetrisStartScreen::MoveShapeDown() {
    plat::GameObject* s = shape.get();
    if (!s) {
        co_return;
    }
    // Equal steps from origin to goal: from y 3 down to -2, each of the 5 steps is 1.
    const float step = (shapeOriginLocPos.y - shapeDownPos) / SHAPE_STEPS;
    for (int k = 0; k < SHAPE_STEPS; ++k) {
        s = shape.get();
        if (!s) {
            co_return;
        }
        const float y = s->transform().localPosition().y - step;
        auto move = engine().tweens().moveLocalY(*s, y, 0.28f);
        move.setEase(plat::Ease::OutSine);
        co_await move;
        co_await plat::WaitForSeconds{0.2f};
    }
}

plat::Routine TetrisStartScreen::BlinkTilesAndGift() {
    for (const auto& h : tiles) {
        if (TetrisItem* tile = h.get()) {
            tile->BlinkItem(0.8f);
        }
    }
    if (plat::SpriteRenderer* g = gift.get()) {
        g->setMaterial(giftLightMaterial);
        engine().tweens().punchScale(g->gameObject(), {0.2f, 0.2f, 0.2f}, 0.8f, 6, 1.0f);
    }
    // Lasts as long as the blink and the punch, so the tiles vanish only when both are done.
    co_await plat::WaitForSeconds{0.8f};
    showTiles(false);
}

} // namespace game
