/*
 * Steps a row of traffic lights on each click and sends the ducks across the road when the last
 * one lights. Up to then a click on the ducks plays a short clip, with their clicker off until the
 * clip reaction returns them to idle. ducksWalk moves them in two legs, frees the manhole and
 * fades them out. The duck skeleton and its clicker are shared by the click handlers and the
 * routine.
 */
#include "locations/prequel/arcade/ManholeControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
void enable(const plat::Handle<ClickCatcher>& c, bool on) {
    if (ClickCatcher* cc = c.get()) {
        cc->enableInteraction(on);
    }
}
} // namespace

void ManholeControl::onStarted() {
    lightIndex = 0;
    showLight();
    audio_ = gameObject().getComponent<plat::AudioSource>();
    enable(ducksClicker, true);
    if (plat::SkeletonAnimation* d = duckAnim.get()) {
        d->setAnimation(0, DUCK_IDLE, true);
        clips_.onEvery(*d, [this](const plat::TrackEntry& e) {
            // The name test lets only the click clip put the ducks back to idle; the looping idle
            // and walk clips pass through unchanged.
            if (e.animationName() == DUCK_CLICK && duckAnim) {
                duckAnim->setAnimation(0, DUCK_IDLE, true);
                enable(ducksClicker, true);
            }
        });
    }
}

void ManholeControl::onDestroyed() {
    duckFadeTween.kill();
}

void ManholeControl::showLight() {
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (plat::GameObject* l = lights[i].get()) {
            l->setActive(static_cast<int>(i) == lightIndex);
        }
    }
}

void ManholeControl::goose() {
    SoundManager::shared().PlaySound(audio_.get(), gooseSound, false, 0.0f);
}

void ManholeControl::duckClicked() {
    enable(ducksClicker, false);
    if (plat::SkeletonAnimation* d = duckAnim.get()) {
        d->setAnimation(0, DUCK_CLICK, false);
    }
    goose();
}

void ManholeControl::trafficLightsClicked() {
    if (lights.empty()) {
        return;
    }
    // The remainder wraps the index: with three lights it goes 0, 1, 2, 0, and the second click
    // reaches the last light and starts the walk.
    lightIndex = (lightIndex + 1) % static_cast<int>(lights.size());
    showLight();
    if (lightIndex == static_cast<int>(lights.size()) - 1 && !isDuckGone) {
        // Set before the routine starts, so later rounds of the lights can't start a second walk.
        isDuckGone = true;
        goose();
        startRoutine(ducksWalk());
    }
}

plat::Routine ManholeControl::ducksWalk() {
    plat::SkeletonAnimation* d = duckAnim.get();
    if (!d) {
        co_return;
    }
    // The raw pointer is good only up to the first co_await; the handle can be tested afterwards.
    plat::Handle<plat::SkeletonAnimation> ducks(d);
    auto& tw = engine().tweens();
    enable(ducksClicker, false);
    if (ItemDefClick* hole = manHole.get()) {
        hole->enableInteraction(true);
    }
    // The lights stay locked for the first leg of the walk.
    enable(lightClicker, false);
    d->setAnimation(0, DUCK_WALK_1, true);
    co_await tw.moveLocal(d->gameObject(), glm::vec3(duckPos_1, 0.0f), speed)
        .setSpeedBased(true)
        .setEase(plat::Ease::Linear);
    if (!ducks) {
        co_return;
    }
    enable(lightClicker, true);
    goose();
    ducks->setAnimation(0, DUCK_WALK_2, true);
    const float far = glm::length(glm::vec2(transform().localPosition()) - duckPos_2) / speed;
    tw.scale(ducks->gameObject(), finalScale, far).setEase(plat::Ease::Linear);
    co_await tw.moveLocal(ducks->gameObject(), glm::vec3(duckPos_2, 0.0f), speed * 0.5f)
        .setSpeedBased(true)
        .setEase(plat::Ease::Linear);
    co_await plat::WaitForSeconds{2.0f};
    if (ducks) {
        duckFadeTween = fade(*ducks, 0.0f, 1.0f);
    }
}

} // namespace game
