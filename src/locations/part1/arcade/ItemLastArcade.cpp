/*
 * Runs the closing step of the location as a chain: activate starts the blinking pointer and the
 * veil's shake, a swipe to the right narrows the veil, the camera then moves to the photo, and
 * lastActionCompletedCallback is invoked last. A missing veil, camera focuser or photo skips its
 * own link, so the chain still reaches the callback. The completion callbacks hold a handle to the
 * item and do nothing if it is gone by then.
 */
#include "locations/part1/arcade/ItemLastArcade.h"

#include "core/camera/CamFocuser.h"
#include "core/sound/SoundManager.h"
#include "locations/part1/arcade/LocArcade.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kBlink = 0.4f;
constexpr float kShakeDelay = 1.0f;
constexpr float kShakeDuration = 3.0f;
constexpr float kVeilDuration = 1.0f;
constexpr float kFocusDuration = 2.0f;
constexpr float kPhotoPause = 0.7f;
} // namespace

void ItemLastArcade::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    showPointer(false);
    enableInteraction(false);
}

void ItemLastArcade::showPointer(bool on) {
    if (plat::GameObject* p = pointerOn.get()) {
        p->setActive(on);
    }
    if (plat::GameObject* p = pointerOff.get()) {
        p->setActive(!on);
    }
}

void ItemLastArcade::activate() {
    startRoutine(blinkPointer());
    enableInteraction(true);
    plat::GameObject* v = veil.get();
    if (!v) {
        return;
    }
    auto& tw = engine().tweens();
    // One loop lasts 4 s, a 1 s rest and then a 3 s punch of the x scale, and it repeats until
    // swiped kills it.
    veilShakingTween = tw.sequence(*v);
    veilShakingTween.appendInterval(kShakeDelay);
    veilShakingTween.append(
        tw.punchScale(*v, {-0.02f, 0.0f, 0.0f}, kShakeDuration, 3, 0.7f).setEase(plat::Ease::Linear));
    veilShakingTween.setLoops(-1);
}

plat::Routine ItemLastArcade::blinkPointer() {
    // The loop has no exit of its own; one on and off cycle takes 0.8 s.
    while (true) {
        showPointer(true);
        co_await plat::WaitForSeconds{kBlink};
        showPointer(false);
        co_await plat::WaitForSeconds{kBlink};
    }
}

void ItemLastArcade::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::right) {
        return;
    }
    // Closed before anything else, so a second swipe cannot start the chain again while the veil
    // is moving.
    enableInteraction(false);
    // The shake drives the same x scale as the tween below, so it has to stop first or the two
    // would pull against each other.
    veilShakingTween.kill();
    plat::GameObject* v = veil.get();
    if (!v) {
        focusOnPhoto();
        return;
    }
    auto& tw = engine().tweens();
    tw.killTweensOf(*v);
    plat::Handle<ItemLastArcade> self(this);
    tw.scaleX(*v, veilTargetScale, kVeilDuration).onComplete([self] {
        if (self) {
            self->focusOnPhoto();
        }
    });
    if (ArcadeSounds* sounds = arcadeSoundsOf(location())) {
        if (auto* a = gameObject().getComponent<plat::AudioSource>()) {
            SoundManager::shared().PlaySound(a, sounds->clothMovingUmbrella, false, 0.0f);
        }
    }
}

void ItemLastArcade::focusOnPhoto() {
    plat::Handle<ItemLastArcade> self(this);
    auto end = [self] {
        ItemLastArcade* item = self.get();
        if (!item) {
            return;
        }
        // With a photo, the callback waits for a tween from the photo's scale to that same scale:
        // nothing moves, and it serves as a 0.7 s timer.
        plat::GameObject* p = item->photo.get();
        if (!p) {
            item->lastActionCompletedCallback.invoke(true);
            return;
        }
        // A still moment on the photo before the end.
        item->engine().tweens().scale(*p, p->transform().localScale(), kPhotoPause).onComplete([self] {
            if (self) {
                self->lastActionCompletedCallback.invoke(true);
            }
        });
    };
    CamFocuser* focuser = cam() ? cam()->gameObject().getComponent<CamFocuser>() : nullptr;
    if (!focuser) {
        end();
        return;
    }
    focuser->focusOnPosition({camTargetPos, 0.0f}, camTargetOrthoSize, kFocusDuration, end);
}

} // namespace game
