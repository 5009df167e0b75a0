/*
 * Waits for the notebook game to end and then runs the closing show as one routine: the full page
 * appears and glows, shakes, and the notebook zooms back. Only when that zoom has ended is the
 * open notebook replaced by the closed one.
 */
#include "locations/prequel/library/NotebookControll.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/prequel/library/NotebookGame.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kShakeAngle = 4.0f;
constexpr float kShakeLeg = 0.1f;
constexpr int kShakeLegs = 8;
} // namespace

void NotebookControll::onStarted() {
    if (ItemDefClick* closed = notebookClosed.get()) {
        closed->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* sr = fullText.get()) {
        sr->gameObject().setActive(false);
    }
    if (NotebookGame* g = game.get()) {
        g->gameObject().setActive(true);
        plat::Handle<NotebookControll> self(this);
        g->OnGameOver.add([self] {
            if (self) {
                self->startRoutine(self->gameOver());
            }
        });
    }
}

void NotebookControll::onDestroyed() {
    // The glow tween runs on the page's renderer, not on this component, so it is stopped by hand.
    fullTextFXTween.kill();
}

plat::Routine NotebookControll::gameOver() {
    plat::SpriteRenderer* sr = fullText.get();
    if (!sr) {
        co_return;
    }
    plat::Handle<plat::SpriteRenderer> page(sr);
    sr->gameObject().setActive(true);
    sr->material().setFloat(SHINE_POS, 0.0f);
    co_await plat::WaitForSeconds{0.3f};
    SoundManager::PlaySound(magicOpeningSound, 1.0f);
    // The glow outlasts the sound by 0.2 s; with no clip it lasts just 0.2 s.
    const float glow = (magicOpeningSound ? magicOpeningSound->duration() : 0.0f) + 0.2f;
    auto& tw = engine().tweens();
    fullTextFXTween = tw.to<float>(
                            *sr, [page] { return page ? page->material().getFloat(SHINE_POS) : 1.0f; },
                            [page](const float& v) {
                                if (page) {
                                    page->material().setFloat(SHINE_POS, v);
                                }
                            },
                            1.0f, glow)
                          .setEase(plat::Ease::OutCubic);
    co_await fullTextFXTween;
    // The page may have been destroyed during the waits, so the handle is tested again before use.
    if (!page) {
        co_return;
    }
    auto shake = tw.rotateLocal(page->gameObject(), {0.0f, 0.0f, kShakeAngle}, kShakeLeg)
                     .setEase(plat::Ease::Linear)
                     .setLoops(kShakeLegs, plat::LoopType::Yoyo);
    // Goes on after 7 of the 8 legs, about 0.7 s, so the zoom back starts while the last leg
    // returns the page to its angle. The isActive() test keeps the routine from waiting forever on
    // a shake that was killed.
    co_await plat::WaitUntil{
        [shake] { return !shake.isActive() || shake.completedLoops() >= kShakeLegs - 1; }};
    plat::Handle<NotebookControll> self(this);
    if (NotebookGame* g = game.get()) {
        g->close([self] {
            if (!self) {
                return;
            }
            if (NotebookGame* gg = self->game.get()) {
                gg->gameObject().setActive(false);
            }
            if (ItemDefClick* closed = self->notebookClosed.get()) {
                closed->gameObject().setActive(true);
            }
        });
    }
}

} // namespace game
