/*
 * Switches a group of bees between calm and wild, and runs the watering that moves them to the
 * flower. onStarted hides the water and sets the two flower sprites for a later cross-fade. A
 * touch speeds the bees up through setBees, and calmDown undoes it after a delay. craneOpened
 * starts the water routine, which ends by enabling the honey. Both paths play through the one
 * audio source found at start.
 */
#include "locations/prequel/arcade/HoneyControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/anim/FrameAnimation.h"
#include "interaction/anim/HospitalFly.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/prequel/arcade/BeeArcadePrec.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace game {

namespace {
void setAlpha(plat::SpriteRenderer* sr, float a) {
    if (sr) {
        plat::Color c = sr->color();
        c.a = a;
        sr->setColor(c);
    }
}
} // namespace

void HoneyControl::onStarted() {
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    setAlpha(waterOnGround.get(), 0.0f);
    if (plat::GameObject* w = waterFromCrane.get()) {
        w->setActive(false);
    }
    if (FrameAnimation* crane = craneAnim.get()) {
        crane->StopAnim();
    }
    setAlpha(flowerOn.get(), 0.0f);
    setAlpha(flowerOff.get(), 1.0f);
}

// The mover and the skeleton are checked separately, so a bee that lacks one still gets the
// other's change.
void HoneyControl::setBees(float speed, const char* clip) {
    for (auto& b : bees) {
        if (BeeArcadePrec* bee = b.get()) {
            if (HospitalFly* fly = bee->chaoticMover.get()) {
                fly->speed = speed;
            }
            if (plat::SkeletonAnimation* a = bee->anim.get()) {
                a->setAnimation(0, clip, true);
            }
        }
    }
}

void HoneyControl::honeyTouched() {
    plat::Log::line("honeyTouched");
    // The flag drops touches while a calmDown is pending: with touches at 0 s and 1.5 s, the bees
    // still calm at 2 s, and only one calmDown runs.
    if (areBeesCrazy) {
        return;
    }
    plat::Log::line("honeyTouched222");
    SoundManager::shared().PlaySound(audioSource_.get(), beesFlySound, true, 0.0f);
    areBeesCrazy = true;
    setBees(crazySpeed, CRAZY);
    startRoutine(calmDown());
}

plat::Routine HoneyControl::calmDown() {
    co_await plat::WaitForSeconds{CRAZY_SECONDS};
    setBees(calmSpeed, IDLE);
    areBeesCrazy = false;
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
}

void HoneyControl::craneOpened() {
    startRoutine(water());
}

plat::Routine HoneyControl::water() {
    if (ItemInter* guard = honeyProtectedClicker.get()) {
        guard->enableInteraction(false);
    }
    if (FrameAnimation* crane = craneAnim.get()) {
        crane->StartAnim();
    }
    co_await plat::WaitForSeconds{1.0f};
    if (FrameAnimation* crane = craneAnim.get()) {
        crane->StopAnim();
    }
    if (plat::GameObject* w = waterFromCrane.get()) {
        w->setActive(true);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), waterSound, false, 0.0f);
    // The fades last as long as the water clip, so a 3 s clip gives 3 s fades; with no clip the
    // length is 0.
    const float pour = waterSound ? waterSound->duration() : 0.0f;
    if (plat::SpriteRenderer* on = flowerOn.get()) {
        fade(*on, 1.0f, pour);
    }
    if (plat::SpriteRenderer* off = flowerOff.get()) {
        fade(*off, 0.0f, pour);
    }
    if (plat::SpriteRenderer* ground = waterOnGround.get()) {
        // The flower fades run alongside; this one is awaited, so it times the moment the jet is
        // hidden.
        co_await fade(*ground, 1.0f, pour).setEase(plat::Ease::Linear);
    }
    if (plat::GameObject* w = waterFromCrane.get()) {
        w->setActive(false);
    }
    co_await plat::WaitForSeconds{1.3f};
    for (auto& b : bees) {
        if (BeeArcadePrec* bee = b.get()) {
            glm::vec3 s = bee->transform().localScale();
            // Taking the absolute value first makes the sign negative whichever way the bee faced:
            // 0.8 and -0.8 both become -0.8, where a plain negation would flip the second.
            s.x = -std::fabs(s.x);
            bee->transform().setLocalScale(s);
            if (plat::SkeletonAnimation* a = bee->anim.get()) {
                // The bee holds its setup pose for the half second until IDLE is set again below.
                a->clearTracks();
                a->setToSetupPose();
            }
            bee->stopMoving();
        }
    }
    SoundManager::shared().PlaySound(audioSource_.get(), beesAngrySound, true, 0.0f);
    co_await plat::WaitForSeconds{0.5f};
    for (auto& b : bees) {
        if (BeeArcadePrec* bee = b.get()) {
            if (plat::SkeletonAnimation* a = bee->anim.get()) {
                a->setAnimation(0, IDLE, true);
            }
            bee->moveToFlower(1.0f);
        }
    }
    if (ItemDefClick* h = honey.get()) {
        h->enableInteraction(true);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), beesFlySound, true, 0.0f);
    co_await plat::WaitForSeconds{1.0f};
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
    for (auto& b : bees) {
        if (BeeArcadePrec* bee = b.get()) {
            if (plat::SkeletonAnimation* a = bee->anim.get()) {
                // A separate random rate for each bee lets their loops drift out of step.
                a->setTimeScale(engine().random().range(0.3f, 0.6f));
            }
        }
    }
}

} // namespace game
