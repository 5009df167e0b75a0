/*
 * Runs the radiation meter from opening to closing. Each touch or move of the sign leads to
 * calculateArrowPos, which takes a RadiationReading and either sets needle and volume or starts
 * the alarm. isEnteredZone_ remembers whether the alarm is on, so it starts and stops once per
 * crossing. The needle is shared by direct writes and tweens, so tweens are killed before the
 * needle follows the sign again.
 */
#include "locations/part2/laboratory/RadiationCheck.h"

#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "locations/part2/laboratory/RadiationReading.h"
#include "locations/part2/laboratory/RadiationSign.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void RadiationCheck::onStarted() {
    source();
    if (plat::GameObject* s = sparks.get()) {
        s->setActive(false);
    }
}

// Looks the component up on first use and keeps the handle; the result may be null, so callers
// test it before setting the volume.
plat::AudioSource* RadiationCheck::source() {
    if (!audioSource_) {
        audioSource_ = gameObject().getComponent<plat::AudioSource>();
    }
    return audioSource_.get();
}

void RadiationCheck::open() {
    gameObject().setActive(true);
    startRoutine(startOpening());
}

plat::Routine RadiationCheck::startOpening() {
    // The rest runs a frame after open has made the panel active. Until then maxDist_ is still 0.
    co_await plat::NextFrame{};
    plat::Handle<RadiationCheck> self(this);
    if (RadiationSign* s = sign.get()) {
        s->OnTouchedDown.add([self] {
            if (self) {
                self->touchDown();
            }
        });
        s->OnDrag.add([self](glm::vec3 pos) {
            if (self) {
                self->dragged(pos);
            }
        });
        s->OnTouchedUp.add([self](bool isDragged) {
            if (self) {
                self->touchUp(isDragged);
            }
        });
    }
    GameManager* gm = GameManager::shared();
    plat::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    // This is the distance at which closeness falls to 0. Without a camera it is 0, and
    // RadiationReading then gives closeness 0 instead of dividing by it.
    maxDist_ = cam ? cam->orthographicSize() : 0.0f;
    originY_ = transform().position().y;
    plat::Handle<RadiationSign> signRef = sign;
    if (RadiationSign* s = signRef.get()) {
        s->gameObject().setActive(false);
    }
    // The panel stays where it stands: the rise is a pause before the sign shows.
    engine()
        .tweens()
        .moveY(gameObject(), originY_, OPEN_DUR)
        .setEase(plat::Ease::OutBack)
        .onComplete([signRef] {
            if (RadiationSign* s = signRef.get()) {
                s->gameObject().setActive(true);
            }
        });
    SoundManager::shared().PlaySound(source(), geigerSound, true, 0.0f);
    calculateArrowPos();
}

void RadiationCheck::calculateArrowPos() {
    RadiationSign* s = sign.get();
    plat::GameObject* src = radSource.get();
    if (!s || !src) {
        return;
    }
    const RadiationReading r =
        RadiationReading::of(s->transform().position(), src->transform().position(), maxDist_);
    isInZone_ = r.inZone;
    // Inside the zone needle and volume are left alone: the wobble tween turns the needle, and the
    // alarm has set full volume. A direct write here would fight the tween on each drag.
    if (r.inZone) {
        if (!isEnteredZone_) {
            enteredRadioactiveZone();
        }
        return;
    }
    if (plat::GameObject* a = arrow.get()) {
        a->transform().setLocalEulerAngles({0.0f, 0.0f, r.needleAngle});
    }
    if (plat::AudioSource* au = source()) {
        au->setVolume(r.volume);
    }
    if (isEnteredZone_) {
        leaveZone();
    }
}

void RadiationCheck::enteredRadioactiveZone() {
    plat::AudioSource* au = source();
    if (au) {
        au->setVolume(1.0f);
    }
    SoundManager::shared().PlaySound(au, alertSound, true, 0.0f);
    isEnteredZone_ = true;
    plat::TweenManager& tweens = engine().tweens();
    // The light goes from green to red in 0.15 seconds and back in the same time, without end,
    // until resetData kills the tween.
    if (plat::SpriteRenderer* light = lightBlink.get()) {
        light->setColor(lightColorGreen);
        plat::Handle<plat::SpriteRenderer> ref(light);
        tweens
            .to<plat::Color>(
                *light, [ref] { return ref ? ref->color() : plat::Color::white(); },
                [ref](const plat::Color& c) {
                    if (ref) {
                        ref->setColor(c);
                    }
                },
                lightColorRed, BLINK_DUR)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    }
    if (plat::GameObject* a = arrow.get()) {
        // The wobble starts from the angle of the last reading and swings 5 degrees to one side
        // and back.
        const glm::vec3 euler = a->transform().localEulerAngles();
        tweens.rotateLocal(*a, euler + glm::vec3(0.0f, 0.0f, WOBBLE), WOBBLE_DUR)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    }
}

void RadiationCheck::leaveZone() {
    SoundManager::shared().PlaySound(source(), geigerSound, true, 0.0f);
    // Cleared before resetData, because that calls calculateArrowPos again; with the flag still
    // set, the two would call each other without end.
    isEnteredZone_ = false;
    resetData();
}

void RadiationCheck::resetData() {
    plat::TweenManager& tweens = engine().tweens();
    if (plat::SpriteRenderer* light = lightBlink.get()) {
        tweens.killTweensOf(*light);
        // The blink may be stopped at any shade between the two colours, so green is set again.
        light->setColor(lightColorGreen);
    }
    if (plat::GameObject* a = arrow.get()) {
        tweens.killTweensOf(*a);
    }
    calculateArrowPos();
}

void RadiationCheck::touchDown() {
    calculateArrowPos();
    plat::GameObject* a = arrow.get();
    if (!a) {
        return;
    }
    // Marks the needle as held by the punch, so that the first drag knows it has a tween to kill.
    isAnimOnTouch_ = true;
    plat::Handle<RadiationCheck> self(this);
    engine()
        .tweens()
        .punchRotation(*a, {0.0f, 0.0f, TOUCH_PUNCH}, TOUCH_PUNCH_DUR, 6, 1.0f)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->isAnimOnTouch_ = false;
            }
        });
}

// A drag cuts the punch short, which would otherwise overwrite the angle of the new reading. The
// position passed in is not used; calculateArrowPos reads the sign's transform.
void RadiationCheck::dragged(glm::vec3) {
    if (isAnimOnTouch_) {
        isAnimOnTouch_ = false;
        if (plat::GameObject* a = arrow.get()) {
            engine().tweens().killTweensOf(*a);
        }
    }
    calculateArrowPos();
}

void RadiationCheck::touchUp(bool) {
    RadiationSign* s = sign.get();
    if (!s) {
        return;
    }
    if (!s->isPlaced()) {
        resetData();
        return;
    }
    if (plat::GameObject* sp = sparks.get()) {
        sp->setActive(true);
    }
    // Listeners run at once, while the panel is still in place and active; the closing slide
    // starts after them.
    onSparkReady.invoke();
    close();
}

// Slides the panel down by half the background's width and switches it off at the end. Without a
// background the distance is 0, and the panel goes after the same 0.4 seconds.
void RadiationCheck::close() {
    float halfWidth = 0.0f;
    if (plat::SpriteRenderer* bg = darkBg.get()) {
        halfWidth = bg->bounds().extents.x;
    }
    engine()
        .tweens()
        .moveY(gameObject(), transform().position().y - halfWidth, CLOSE_DUR)
        .setEase(plat::Ease::Linear)
        .onComplete([self = plat::Handle<RadiationCheck>(this)] {
            if (self) {
                self->gameObject().setActive(false);
            }
        });
}

} // namespace game
