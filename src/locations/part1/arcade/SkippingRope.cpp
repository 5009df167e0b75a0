/*
 * Connects the rope's rules to the scene. onStarted creates logic_, onPointerDown hands it
 * presses, and onFrame hands it the frame time and whether the girl is on the ground; the returned
 * Step decides what is redrawn, animated or logged. A win leads to finishGame, which switches the
 * rope off and activates the girl to find.
 */
#include "locations/part1/arcade/SkippingRope.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/arcade/Girl.h"
#include "locations/part1/arcade/ItemGirlFind.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/TextMesh.h"
#include "services/AnalyticsHelper.h"

#include <string>

namespace game {

namespace {
constexpr float kFlashHalf = 0.15f;
constexpr plat::Color kMissColor{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace

void SkippingRope::onStarted() {
    // Built here and not in a constructor because ropeSpeed is a public field to be set
    // beforehand; the logic keeps its own copy, so later changes to the field do not reach it.
    logic_.emplace(ropeSpeed);
    updateRopeState();
}

void SkippingRope::updateRopeState() {
    const bool up = logic_ && logic_->isUp();
    if (plat::SpriteRenderer* rope = skipRope.get()) {
        rope->setSprite(up ? ropeUp : ropeDown);
    }
    if (plat::TextMesh* t = scoreTxt.get()) {
        t->setText(std::to_string(logic_ ? logic_->jumpsLeft() : WIN_SCORE_COUNT));
    }
}

void SkippingRope::onPointerDown() {
    const JumpRopeLogic::Press press = logic_ ? logic_->press() : JumpRopeLogic::Press::none;
    if (press == JumpRopeLogic::Press::none) {
        return;
    }
    // The starting press goes on to the jump below, so it both starts the clock and lifts the
    // girl.
    if (press == JumpRopeLogic::Press::start) {
        AnalyticsHelper::logGirlGameStarted();
    }
    if (Girl* g = girl.get()) {
        g->jump();
    }
}

void SkippingRope::onFrame() {
    Girl* g = girl.get();
    if (!logic_ || !g) {
        return;
    }
    const JumpRopeLogic::Step step = logic_->advance(engine().time().deltaTime(), g->isOnGround());
    if (step.cameDown) {
        ropeCameDown(step.counted, g->isJumping());
    }
    // The winning step is also a flip, so the rope and the counter, now at 0, are refreshed before
    // the game is switched off.
    if (step.won) {
        updateRopeState();
        finishGame();
    } else if (step.flipped) {
        updateRopeState();
    }
}

void SkippingRope::ropeCameDown(bool counted, bool girlJumping) {
    plat::TextMesh* t = scoreTxt.get();
    if (!counted) {
        if (t) {
            t->setColor(plat::Color::white());
            // The tween callbacks outlive this call, so they hold a handle and check it in case
            // the label has gone.
            plat::Handle<plat::TextMesh> h(t);
            auto get = [h] { return h ? h->color() : plat::Color::white(); };
            auto set = [h](const plat::Color& c) {
                if (h) {
                    h->setColor(c);
                }
            };
            auto& seq = engine().tweens();
            // The flash takes 0.3 s: 0.15 s to red, then a second tween of 0.15 s back to white.
            seq.to<plat::Color>(t->gameObject(), get, set, kMissColor, kFlashHalf).onComplete([h, get, set] {
                if (h) {
                    h->engine().tweens().to<plat::Color>(h->gameObject(), get, set, plat::Color::white(),
                                                         kFlashHalf);
                }
            });
        }
        // The miss was decided by isOnGround; this log depends on isJumping, a separate question
        // to the girl.
        if (girlJumping) {
            AnalyticsHelper::logGirlJumpsFalse();
        }
        return;
    }
    if (t) {
        engine().tweens().punchScale(t->gameObject(), glm::vec3(0.1f), 0.2f, 1, 1.0f);
    }
    if (girlJumping) {
        AnalyticsHelper::logGirlJumpsTrue();
    }
}

void SkippingRope::finishGame() {
    if (plat::Collider2D* c = col.get()) {
        // Once won, the logic also refuses presses and stops flipping, so the score stays at its
        // final value.
        c->setEnabled(false);
    }
    setEnabled(false);
    if (ItemGirlFind* f = itemGirlFind.get()) {
        f->activate();
    }
    AnalyticsHelper::logGirlGameFinished();
    ArcadeSounds* sounds = nullptr;
    // The location is reached through the girl, since the rope keeps no handle to it; without her
    // the win sound is skipped.
    if (Girl* g = girl.get()) {
        sounds = arcadeSoundsOf(g->location.get());
    }
    auto& source = gameObject().addComponent<plat::AudioSource>();
    if (sounds) {
        SoundManager::shared().PlaySound(&source, sounds->girlWin, false, 0.0f);
    }
}

} // namespace game
