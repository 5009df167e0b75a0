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

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {
constexpr float kFlashHalf = 0.15f;
constexpr plat::Color kMissColor{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace

void SkippingRope::onStarted() {
    timer = 0.0f;
    isUp = false;
    score = 0;
    updateRopeState();
    state = State::idle;
}

void SkippingRope::updateRopeState() {
    if (plat::SpriteRenderer* rope = skipRope.get()) {
        rope->setSprite(isUp ? ropeUp : ropeDown);
    }
    if (plat::TextMesh* t = scoreTxt.get()) {
        t->setText(std::to_string(WIN_SCORE_COUNT - score));
    }
}

void SkippingRope::onPointerDown() {
    if (state == State::finish) {
        return;
    }
    if (state == State::idle) {
        state = State::playing;
        AnalyticsHelper::logGirlGameStarted();
    }
    if (Girl* g = girl.get()) {
        g->jump();
    }
}

void SkippingRope::onFrame() {
    if (state != State::playing || ropeSpeed <= 0.0f) {
        return;
    }
    const float period = 1.0f / ropeSpeed;
    timer += engine().time().deltaTime();
    if (timer <= period) {
        return;
    }
    // The overshoot carries over, so the rope keeps its beat at any frame rate.
    timer = std::fmod(timer - period, period);
    const bool cameDown = isUp;
    isUp = !isUp;
    if (cameDown) {
        ropeCameDown();
    }
    if (state == State::playing) {
        updateRopeState();
    }
}

void SkippingRope::ropeCameDown() {
    Girl* g = girl.get();
    if (!g) {
        return;
    }
    plat::TextMesh* t = scoreTxt.get();
    if (g->isOnGround()) {
        score = std::clamp(score - 1, 0, 1000);
        if (t) {
            t->setColor(plat::Color::white());
            plat::Handle<plat::TextMesh> h(t);
            auto get = [h] { return h ? h->color() : plat::Color::white(); };
            auto set = [h](const plat::Color& c) {
                if (h) {
                    h->setColor(c);
                }
            };
            auto& seq = engine().tweens();
            seq.to<plat::Color>(t->gameObject(), get, set, kMissColor, kFlashHalf).onComplete([h, get, set] {
                if (h) {
                    h->engine().tweens().to<plat::Color>(h->gameObject(), get, set, plat::Color::white(),
                                                         kFlashHalf);
                }
            });
        }
        if (g->isJumping()) {
            AnalyticsHelper::logGirlJumpsFalse();
        }
        return;
    }
    ++score;
    if (t) {
        engine().tweens().punchScale(t->gameObject(), glm::vec3(0.1f), 0.2f, 1, 1.0f);
    }
    if (g->isJumping()) {
        AnalyticsHelper::logGirlJumpsTrue();
    }
    if (score >= WIN_SCORE_COUNT) {
        updateRopeState();
        finishGame();
    }
}

void SkippingRope::finishGame() {
    state = State::finish;
    if (plat::Collider2D* c = col.get()) {
        c->setEnabled(false);
    }
    setEnabled(false);
    if (ItemGirlFind* f = itemGirlFind.get()) {
        f->activate();
    }
    AnalyticsHelper::logGirlGameFinished();
    ArcadeSounds* sounds = nullptr;
    if (Girl* g = girl.get()) {
        sounds = arcadeSoundsOf(g->location.get());
    }
    auto& source = gameObject().addComponent<plat::AudioSource>();
    if (sounds) {
        SoundManager::shared().PlaySound(&source, sounds->girlWin, false, 0.0f);
    }
}

} // namespace game
