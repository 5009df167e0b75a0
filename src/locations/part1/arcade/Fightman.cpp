#include "locations/part1/arcade/Fightman.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "services/AnalyticsHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void playOn(const plat::Handle<plat::AudioSource>& source, const plat::AudioClipRef& clip) {
    if (plat::AudioSource* s = source.get()) {
        SoundManager::shared().PlaySound(s, clip, false, 0.0f);
    }
}

// A flash shown at alpha `from`, faded to `to`, then hidden.
plat::TweenRef fade(plat::SpriteRenderer& sr, float to, float dur) {
    plat::Handle<plat::SpriteRenderer> h(&sr);
    return sr.engine().tweens().alpha(
        sr.gameObject(), [h] { return h ? h->color() : plat::Color::white(); },
        [h](const plat::Color& c) {
            if (h) {
                h->setColor(c);
            }
        },
        to, dur);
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
        fistHitSale_ = {fistOriginScale_.x * hitFistScaleFactor, fistOriginScale_.y, 0.0f};
    }
    if (plat::SpriteRenderer* face = faceSr.get()) {
        faceOriginScale_ = face->transform().localScale();
        faceHitSale_ = {faceOriginScale_.x / hitFaceScaleFactor, faceOriginScale_.y, 0.0f};
    }
    state = GameState::idle;
    for (auto* fx : {rightFXSr.get(), wrongFXSr.get()}) {
        if (fx) {
            fx->gameObject().setActive(false);
        }
    }
    for (auto& mark : progressImages) {
        if (plat::SpriteRenderer* m = mark.get()) {
            m->setColor(defColorColor);
        }
    }
}

void Fightman::clicked() {
    switch (state) {
    case GameState::idle:
        startGame();
        return;
    case GameState::playing:
        state = curFaceIndex >= static_cast<int>(faces.size()) - 1 ? GameState::clickRight
                                                                   : GameState::clickWrong;
        return;
    default:
        return; // a hit is under way, or the game is over
    }
}

void Fightman::startGame() {
    state = GameState::playing;
    // The first face at once (a beat has passed), as long as a beat is at most a second.
    timeCounter = faceChangeSpeed > 0.0f ? std::min(1.0f, 1.0f / faceChangeSpeed) : 1.0f;
    progressIndex = -1;
    startRoutine(hit());
    AnalyticsHelper::LogFightManStarted();
}

void Fightman::onFrame() {
    if (state != GameState::playing || faces.empty() || faceChangeSpeed <= 0.0f) {
        return;
    }
    const float period = 1.0f / faceChangeSpeed;
    timeCounter += engine().time().deltaTime();
    if (timeCounter > period) {
        // The overshoot carries over, so the faces keep the same beat at any frame rate.
        timeCounter = std::fmod(timeCounter - period, period);
        curFaceIndex = faceCounter % static_cast<int>(faces.size());
        if (plat::SpriteRenderer* face = faceSr.get()) {
            face->setSprite(faces[static_cast<std::size_t>(curFaceIndex)]);
        }
        ++faceCounter;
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

plat::Routine Fightman::hit() {
    while (true) {
        if (state == GameState::gameOver) {
            gameOver();
            co_return;
        }
        co_await plat::WaitUntil{
            [this] { return state == GameState::clickWrong || state == GameState::clickRight; }};
        const bool right = state == GameState::clickRight;
        scaleHit(true);
        co_await plat::WaitForSeconds{HIT_PAUSE};
        bool allLit = false;
        if (right) {
            rightEffect(FX_RIGHT_DUR);
            allLit = updateProgress(1);
        } else {
            wrongEffect(FX_WRONG_DUR);
            updateProgress(-1);
        }
        // The next face comes on the first frame of play after the pause; no more than one beat
        // is counted, so the overshoot carried over stays within a beat.
        timeCounter = std::floor(timeCounter) + 1.0f;
        if (faceChangeSpeed > 0.0f) {
            timeCounter = std::min(timeCounter, 1.0f / faceChangeSpeed);
        }
        co_await plat::WaitForSeconds{right ? RIGHT_PAUSE : WRONG_PAUSE};
        state = allLit ? GameState::gameOver : GameState::playing;
        scaleHit(false);
    }
}

bool Fightman::updateProgress(int increaseFactor) {
    const int marks = static_cast<int>(progressImages.size());
    bool allLit = false;
    if (increaseFactor == 1) {
        ++progressIndex;
        if (progressIndex >= 0 && progressIndex < marks) {
            if (plat::SpriteRenderer* m = progressImages[static_cast<std::size_t>(progressIndex)].get()) {
                m->setColor(checkColor);
            }
        }
        allLit = progressIndex >= marks - 1;
    } else if (increaseFactor == -1) {
        if (progressIndex >= 0 && progressIndex < marks) {
            if (plat::SpriteRenderer* m = progressImages[static_cast<std::size_t>(progressIndex)].get()) {
                m->setColor(defColorColor);
            }
        }
        --progressIndex;
    }
    progressIndex = std::clamp(progressIndex, -1, std::max(-1, marks - 1));
    return allLit;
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
    state = GameState::gameOver;
    if (ItemDefClick* f = findableFightman.get()) {
        f->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* face = faceSr.get()) {
        face->gameObject().setActive(false);
    }
    if (plat::Collider2D* c = colliderSelf_.get()) {
        c->setEnabled(false);
    }
    playOn(audioSource_, sounds_ ? sounds_->fightManWin : plat::AudioClipRef{});
    AnalyticsHelper::LogFightManFinished();
    setEnabled(false);
}

} // namespace game
