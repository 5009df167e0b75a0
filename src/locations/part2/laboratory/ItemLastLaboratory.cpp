/*
 * Chains the location's last steps through callbacks. activate opens the meter, whose onSparkReady
 * sets the flag that lets the dynamite be placed. dynamiteGetsFired sends the stick along a path,
 * and its completion calls explode. The bunker clip then reports back twice: its event plays the
 * blast, its end shows the clicker. bunkerClicked moves the camera and finally invokes
 * lastActionCompletedCallback.
 */
#include "locations/part2/laboratory/ItemLastLaboratory.h"

#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part2/laboratory/DynamiteFlight.h"
#include "locations/part2/laboratory/RadiationCheck.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemLastLaboratory::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    GameManager* gm = GameManager::shared();
    plat::Camera* cam = gm ? gm->mainCamera.get() : nullptr;
    camFocuser_ = cam ? cam->gameObject().getComponent<CamFocuser>() : nullptr;
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    plat::Handle<ItemLastLaboratory> self(this);
    if (RadiationCheck* rc = radChecker.get()) {
        // listening_ guards the spark, placing and skeleton event subscriptions alike, so it is
        // set only after the last of them; set earlier, it would skip the rest.
        if (!listening_) {
            rc->onSparkReady.add([self] {
                if (self) {
                    self->onSparksReady();
                }
            });
        }
        rc->gameObject().setActive(false);
    }
    if (ItemDefDrag_2* d = dynamite.get(); d && !listening_) {
        d->additionalConditionForPlacing.add([self] { return self && self->isSparkReady_; });
    }
    setShown(bunkerClosed, true);
    setShown(bunkerOpened, false);
    if (plat::SkeletonAnimation* sk = bunkerAnim.get()) {
        clips_.onEvery(*sk, [self](const plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
        if (!listening_) {
            sk->onEvent.add([self](plat::TrackEntry& e, const plat::SkeletonEvent& ev) {
                if (self) {
                    self->onBunkerAnimEvent(e, ev);
                }
            });
        }
    }
    listening_ = true;
    setShown(bunkerClicker, false);
}

void ItemLastLaboratory::activate() {
    if (RadiationCheck* rc = radChecker.get()) {
        rc->open();
    }
    // Two plays of the same clip: this one waits 0.5 s on the item's own source, the next is given
    // no delay.
    SoundManager::shared().PlaySound(audioSource_.get(), sparkSound, false, SPARK_DELAY);
    SoundManager::PlaySound(sparkSound, 1.0f);
}

void ItemLastLaboratory::onSparksReady() {
    isSparkReady_ = true;
}

void ItemLastLaboratory::dynamiteGetsFired() {
    plat::GameObject* flying = dynamiteAnim.get();
    plat::GameObject* landing = dynamiteOnBunkerPos.get();
    // isFlying_ is never cleared, so there is one flight only. It is set once both objects are
    // found, so a call that fails here doesn't use the flight up.
    if (isFlying_ || !flying || !landing) {
        return;
    }
    isFlying_ = true;
    flying->setActive(true);
    if (ItemDefDrag_2* d = dynamite.get()) {
        if (plat::Transform* parent = d->transform().parent()) {
            flying->transform().setParent(parent, true);
        }
    }
    const glm::vec3 to = landing->transform().position();
    // Read after activation and reparenting, so the path starts where the stick is under its new
    // parent.
    const glm::vec3 from = flying->transform().position();
    plat::Handle<ItemLastLaboratory> self(this);
    engine()
        .tweens()
        .path(*flying, dynamiteFlightPoints(from, to), FLIGHT_DUR, plat::PathType::CubicBezier,
              FLIGHT_RESOLUTION)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->explode();
            }
        });
}

void ItemLastLaboratory::explode() {
    setShown(bunkerAnim, true);
    setShown(bunkerClosed, false);
    setShown(dynamiteAnim, false);
    playClip(bunkerAnim, EXPLOIT, false);
}

void ItemLastLaboratory::onBunkerAnimEvent(const plat::TrackEntry&, const plat::SkeletonEvent& event) {
    // The skeleton event and the clip share one name; the blast waits for the event, not for the
    // clip's start.
    if (event.name == EXPLOIT) {
        SoundManager::PlaySound(explodeSound, 1.0f);
    }
}

void ItemLastLaboratory::animEnded(const plat::TrackEntry& entry) {
    if (entry.animationName() == EXPLOIT) {
        setShown(bunkerClicker, true);
    }
}

void ItemLastLaboratory::bunkerClicked() {
    // Hidden first, so a second click can't start another zoom.
    setShown(bunkerClicker, false);
    plat::Handle<ItemLastLaboratory> self(this);
    // Runs after the zoom or directly, and does nothing if the item is gone by then.
    auto done = [self] {
        if (self && self->lastActionCompletedCallback) {
            self->lastActionCompletedCallback.invoke(true);
        }
    };
    CamFocuser* focuser = camFocuser_.get();
    // Without a camera focuser the zoom is skipped, but the completion callback still runs.
    if (!focuser) {
        done();
        return;
    }
    focuser->focusOnPosition({camFocusPos.x, camFocusPos.y, 1.0f}, camFocusSize, ZOOM_DUR, done);
}

} // namespace game
