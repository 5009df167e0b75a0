/*
 * Runs the end of the location as one chain of waits. Initialize sets the closed look and listens
 * for the candy; activate swaps the flaps and starts postLocEffects, which waits for the candy,
 * plays the conversation, then the storm, then the portal, and at last reports completion. The
 * steps talk to each other through flags: callbacks set them and the routine polls them. Where a
 * skeleton, sprite or text is absent, the code sets the flag itself, so the chain moves on.
 */
#include "locations/part1/fest_city/ItemLastFestCity.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/drag/ItemDefDrag.h"
#include "locations/part1/fest_city/LightsController.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {
// Accepts null, so the result of a handle's get() can be passed straight in.
void show(plat::Component* c, bool on) {
    if (c) {
        c->gameObject().setActive(on);
    }
}
} // namespace

void ItemLastFestCity::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    if (plat::GameObject* f = flapClose.get()) {
        f->setActive(true);
    }
    if (plat::GameObject* f = flapOpen.get()) {
        f->setActive(false);
    }
    show(portalAnim.get(), false);
    show(lightningAnim.get(), false);
    isCandyGivenToTheBoy = false;
    if (ItemDefDrag* candy = chupaChups.get()) {
        plat::Handle<ItemLastFestCity> self(this);
        // Giving the candy only raises a flag, and activate doesn't clear it. If the boy gets the
        // candy before the goal is activated, the routine's first wait passes at once.
        candy->actionFinishedCallback.add([self] {
            if (ItemLastFestCity* goal = self.get()) {
                SoundManager::shared().StopBgMusic();
                goal->isCandyGivenToTheBoy = true;
            }
        });
    }
}

void ItemLastFestCity::activate() {
    // The framework activates once; a second call would run the storm twice.
    if (isActivated_) {
        return;
    }
    // Set before the routine starts, so a repeated call leaves at the check above and no second
    // storm shares the flags below.
    isActivated_ = true;
    if (plat::GameObject* f = flapClose.get()) {
        f->setActive(false);
    }
    if (plat::GameObject* f = flapOpen.get()) {
        f->setActive(true);
    }
    startRoutine(postLocEffects());
}

plat::Routine ItemLastFestCity::postLocEffects() {
    co_await plat::WaitUntil{[this] { return isCandyGivenToTheBoy; }};

    // Cleared before the conversation starts; clearing it afterwards could wipe out a callback
    // that had already come.
    isDialogueDone_ = false;
    if (Location* loc = location(); loc && locSpecTexts) {
        const LocationSpecificText& t = *locSpecTexts;
        startRoutine(loc->MakeConversation(
            narrative.get(), true, [this] { isDialogueDone_ = true; },
            {t.sheriffAsks_1, t.boyAnswers_1, t.sheriffAsks_2, t.boyAnswers_2, t.sheriffThanks}));
    } else {
        // With no location or no texts, no callback will come, and the wait below would never end.
        isDialogueDone_ = true;
    }
    co_await plat::WaitUntil{[this] { return isDialogueDone_; }};

    // Reads the other way round from its name: false while a clip is being waited for, true once
    // it has finished. Lightning and portal share it, so it is cleared before each one starts.
    isAwaiting_ = false;
    plat::SkeletonAnimation* lightning = lightningAnim.get();
    show(lightning, true);
    SoundManager::PlaySound(_thunderSound, 1.0f);
    if (lightning) {
        lightning->setAnimation(0, LIGHTNING, false);
        lightningDone_.set(lightning, &plat::SkeletonAnimation::onComplete,
                           [this](plat::TrackEntry&) { isAwaiting_ = true; });
    } else {
        isAwaiting_ = true;
    }
    // Started without being awaited, so the lights flicker while the flash and shake of
    // lightningEffect run.
    startRoutine(turnOffLights());
    co_await lightningEffect();
    // The flash and the lightning clip have separate lengths; the portal waits for whichever ends
    // last.
    co_await plat::WaitUntil{[this] { return isAwaiting_; }};
    // Dropped before the flag is used again, or a late lightning completion could end the portal's
    // wait.
    lightningDone_.reset();

    isAwaiting_ = false;
    SoundManager::PlaySound(SoundManager::shared().SfxData().portalOpenSound, 1.0f);
    show(lightningAnim.get(), false);
    if (plat::SkeletonAnimation* portal = portalAnim.get()) {
        show(portal, true);
        portal->setAnimation(0, PORTAL_OPEN, false);
        // The opening clip plays once and hands over to the looping idle. The name check keeps
        // completions of the idle clip from running this again before the subscription is reset.
        portalDone_.set(portal, &plat::SkeletonAnimation::onComplete, [this](plat::TrackEntry& e) {
            if (e.animationName() != PORTAL_OPEN) {
                return;
            }
            if (plat::SkeletonAnimation* p = portalAnim.get()) {
                p->setAnimation(0, PORTAL_IDLE, true);
            }
            isAwaiting_ = true;
        });
    } else {
        isAwaiting_ = true;
    }
    co_await plat::WaitUntil{[this] { return isAwaiting_; }};
    portalDone_.reset();
    co_await plat::WaitForSeconds{END_DELAY};
    // Set before the callback goes out, so a listener that asks isEnded() already gets true.
    isEnded_ = true;
    lastActionCompletedCallback.invoke(true);
}

void ItemLastFestCity::setLights(bool on) {
    for (auto& h : lightsControl) {
        if (LightsController* c = h.get()) {
            c->turnLight(on);
        }
    }
}

// Counted from the start, the strings go off at 0 s, on at 0.3, off at 0.5, on at 0.7 and off for
// good at 0.8. The large lamps don't flicker: they are switched off once, together with the last
// step.
plat::Routine ItemLastFestCity::turnOffLights() {
    setLights(false);
    co_await plat::WaitForSeconds{0.3f};
    setLights(true);
    co_await plat::WaitForSeconds{0.2f};
    setLights(false);
    co_await plat::WaitForSeconds{0.2f};
    setLights(true);
    co_await plat::WaitForSeconds{0.1f};
    setLights(false);
    for (auto& h : largeLights) {
        if (plat::GameObject* lamp = h.get()) {
            lamp->setActive(false);
        }
    }
}

plat::Routine ItemLastFestCity::lightningEffect() {
    co_await plat::WaitForSeconds{LIGHTNING_DELAY};
    // Raised before the tween is set up; its completion lowers it, and the wait further down holds
    // until then.
    isFlashing_ = true;
    auto& tweens = engine().tweens();
    if (plat::SpriteRenderer* fx = flashingFX.get()) {
        fx->gameObject().setActive(true);
        plat::Color c = fx->color();
        // Starts fully transparent, so the first pass fades in towards FLASH_ALPHA.
        c.a = 0.0f;
        fx->setColor(c);
        // The tween's callbacks hold handles rather than raw pointers and check them on every
        // call, so a sprite that is gone is skipped.
        plat::Handle<plat::SpriteRenderer> fxRef(fx);
        tweens
            .alpha(
                *fx, [fxRef] { return fxRef ? fxRef->color() : plat::Color::white(); },
                [fxRef](const plat::Color& col) {
                    if (fxRef) {
                        fxRef->setColor(col);
                    }
                },
                FLASH_ALPHA, FLASH_DURATION)
            .setEase(plat::Ease::Linear)
            .setLoops(FLASH_LOOPS, plat::LoopType::Yoyo)
            .onComplete([self = plat::Handle<ItemLastFestCity>(this)] {
                if (self) {
                    self->isFlashing_ = false;
                }
            });
    } else {
        // Without a flash sprite the wait below ends at once, which also cuts the camera shake
        // short.
        isFlashing_ = false;
    }
    plat::Camera* camera = cam();
    const glm::vec3 origin = camera ? camera->transform().localPosition() : glm::vec3(0.0f);
    if (camera) {
        tweens.moveLocalX(camera->gameObject(), origin.x + SHAKE_DISTANCE, SHAKE_DURATION)
            .setEase(plat::Ease::Linear)
            .setLoops(SHAKE_LOOPS, plat::LoopType::Yoyo);
    }
    co_await plat::WaitWhile{[this] { return isFlashing_; }};
    if (plat::SpriteRenderer* fx = flashingFX.get()) {
        fx->gameObject().setActive(false);
    }
    if (plat::Camera* c = cam()) {
        // The tween is killed before the position is restored; a shake still running would move
        // the camera away again. Going back to the stored origin also removes any offset the shake
        // ended on.
        engine().tweens().killTweensOf(c->gameObject());
        c->transform().setLocalPosition(origin);
    }
}

} // namespace game
