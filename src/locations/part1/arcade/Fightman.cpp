/*
 * Turns the rules in FightmanLogic into pictures and sound. onStarted stores the resting and hit
 * scales and creates the logic; clicked passes clicks to it, and onFrame feeds it the frame time
 * and acts on the flags of the returned Step. No hit is judged here, so timing and scoring belong
 * in the logic.
 */
#include "locations/part1/arcade/Fightman.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "services/AnalyticsHelper.h"

namespace game {

namespace {

void playOn(const plat::Handle<plat::AudioSource>& source, const plat::AudioClipRef& clip) {
    if (plat::AudioSource* s = source.get()) {
        SoundManager::shared().PlaySound(s, clip, false, 0.0f);
    }
}

} // namespace

void Fightman::onStarted() {
    sounds_ = arcadeSoundsOf(location.get());
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    colliderSelf_ = gameObject().getComponent<plat::Collider2D>();
    if (ItemDefClick* f = findableFightman.get()) {
        f->gameObject().setActive(false);
    }
    if (plat::GameObject* fist = fistLeft.get()) {
        fistOriginScale_ = fist->transform().localScale();
        // Only x changes: a fist 2 wide with factor 1.5 becomes 3. The left fist's scale is the
        // only one read and scaleHit gives it to both, so the two must share a scale.
        fistHitSale_ = {fistOriginScale_.x * hitFistScaleFactor, fistOriginScale_.y, 0.0f};
    }
    if (plat::SpriteRenderer* face = faceSr.get()) {
        faceOriginScale_ = face->transform().localScale();
        // The face divides by its factor where the fist multiplies, so above 1 it narrows: 2 wide
        // with 1.25 becomes 1.6. The factor must not be 0.
        faceHitSale_ = {faceOriginScale_.x / hitFaceScaleFactor, faceOriginScale_.y, 0.0f};
    }
    for (auto* fx : {rightFXSr.get(), wrongFXSr.get()}) {
        if (fx) {
            fx->gameObject().setActive(false);
        }
    }
    // The face and mark counts are fixed here, so both lists must be filled before the machine
    // starts.
    logic_.emplace(static_cast<int>(faces.size()), static_cast<int>(progressImages.size()), faceChangeSpeed);
    showMarks();
}

void Fightman::clicked() {
    if (!logic_) {
        return;
    }
    // Read before click(), which changes the state; the click that starts the game is not a hit
    // and squeezes nothing.
    const bool starting = logic_->state() == GameState::idle;
    if (!logic_->click()) {
        return; // a hit is under way, or the game is over
    }
    if (starting) {
        AnalyticsHelper::LogFightManStarted();
    } else {
        scaleHit(true);
    }
}

void Fightman::onFrame() {
    if (!logic_) {
        return;
    }
    const FightmanLogic::Step step = logic_->advance(engine().time().deltaTime());
    if (step.faceChanged) {
        if (plat::SpriteRenderer* face = faceSr.get()) {
            // The index is in range as long as faces keeps the size it had at the start: the logic
            // wraps it by that count and reports no change when there are no faces.
            face->setSprite(faces[static_cast<std::size_t>(logic_->curFaceIndex())]);
        }
    }
    if (step.hitLanded) {
        if (step.right) {
            rightEffect(FX_RIGHT_DUR);
        } else {
            wrongEffect(FX_WRONG_DUR);
        }
        showMarks();
    }
    // Comes after the rest, so a right hit stays squeezed for 0.3 + 0.8 = 1.1 s and a wrong one
    // for 0.3 + 1.5 = 1.8 s.
    if (step.hitOver) {
        scaleHit(false);
    }
    // A win arrives in the same step as hitOver, so the scales are restored before gameOver
    // disables the component.
    if (step.won) {
        gameOver();
    }
}

void Fightman::scaleHit(bool hitting) {
    for (plat::GameObject* fist : {fistLeft.get(), fistRight.get()}) {
        if (fist) {
            fist->transform().setLocalScale(hitting ? fistHitSale_ : fistOriginScale_);
        }
    }
    if (plat::SpriteRenderer* face = faceSr.get()) {
        face->transform().setLocalScale(hitting ? faceHitSale_ : faceOriginScale_);
    }
}

void Fightman::showMarks() {
    // The index of the last lit mark: 1 lights marks 0 and 1, and -1 lights none.
    const int lit = logic_ ? logic_->progressIndex() : -1;
    for (std::size_t i = 0; i < progressImages.size(); ++i) {
        if (plat::SpriteRenderer* m = progressImages[i].get()) {
            m->setColor(static_cast<int>(i) <= lit ? checkColor : defColorColor);
        }
    }
}

void Fightman::rightEffect(float dur) {
    if (plat::SpriteRenderer* fx = rightFXSr.get()) {
        fx->gameObject().setActive(true);
        fx->setColor({1.0f, 1.0f, 1.0f, 0.7f});
        plat::Handle<plat::SpriteRenderer> h(fx);
        fade(*fx, 0.0f, dur).setEase(plat::Ease::Linear).onComplete([h] {
            if (h) {
                h->gameObject().setActive(false);
            }
        });
    }
    playOn(audioSource_, sounds_ ? sounds_->fightManHit : plat::AudioClipRef{});
    AnalyticsHelper::LogFightManHit();
}

void Fightman::wrongEffect(float dur) {
    if (plat::SpriteRenderer* fx = wrongFXSr.get()) {
        fx->gameObject().setActive(true);
        plat::Color c = fx->color();
        c.a = 0.0f;
        fx->setColor(c);
        plat::Handle<plat::SpriteRenderer> h(fx);
        // Each pass takes a sixth of dur, so at FX_WRONG_DUR the three take half a second, not the
        // full second.
        fade(*fx, 0.6f, dur / 6.0f).setLoops(3, plat::LoopType::Yoyo).onComplete([h] {
            if (h) {
                h->gameObject().setActive(false);
            }
        });
    }
    playOn(audioSource_, sounds_ ? sounds_->fightManWrongHit : plat::AudioClipRef{});
    AnalyticsHelper::LogFightManMissed();
}

void Fightman::gameOver() {
    if (ItemDefClick* f = findableFightman.get()) {
        f->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* face = faceSr.get()) {
        face->gameObject().setActive(false);
    }
    if (plat::Collider2D* c = colliderSelf_.get()) {
        // With its collider off, the machine no longer takes clicks over the fighter now shown.
        c->setEnabled(false);
    }
    playOn(audioSource_, sounds_ ? sounds_->fightManWin : plat::AudioClipRef{});
    AnalyticsHelper::LogFightManFinished();
    setEnabled(false);
}

} // namespace game
