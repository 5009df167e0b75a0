/*
 * Stages the first visit in the dark: the camera zooms in when the location starts, and sparks
 * play until the light comes on. Turning the light on, by lightIsOn or the puzzle's skip, hides
 * the puzzle, starts the flicker routine and sends the camera back to the view saved in onStarted.
 */
#include "locations/part2/power_plant/FirstEnterControl.h"

#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <array>
#include <utility>

namespace game {

void FirstEnterControl::onStarted() {
    plat::Handle<FirstEnterControl> self(this);
    if (Location* loc = curLoc.get()) {
        loc->locStartedCallback.add([self] {
            if (self) {
                self->locationStarted();
            }
        });
    }
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        cam_ = gm->mainCamera;
        // Saved before locationStarted zooms in, since these are the values lightIsOn returns to.
        // With no camera found, cam_ stays empty and moveCamera does nothing.
        camPrevSize_ = cam_->orthographicSize();
        camPrevPosY_ = cam_->transform().localPosition().y;
    }
    if (plat::SkeletonAnimation* sk = sparkAnim.get()) {
        plat::TrackEntryRef entry = sk->setAnimation(0, SPARK_IDLE, true);
        if (entry) {
            const plat::AudioClipRef spark = sparkSound;
            // Captures only the clip, so the sound needs nothing from this component. It plays as
            // each loop of the spark clip completes.
            entry->onComplete.add([spark](plat::TrackEntry&) { SoundManager::PlaySound(spark, 1.0f); });
        }
    }
    if (MiniGameUI* ui = miniUi.get()) {
        // Skipping takes the same path as solving, and also hides the tape, which is no longer
        // needed.
        ui->onSkipClicked.add([self] {
            if (self) {
                self->lightIsOn();
                setShown(self->tapeDrag, false);
            }
        });
    }
}

void FirstEnterControl::locationStarted() {
    moveCamera(zoomCamSize, zoomCamLocPosY, ZOOM_DUR, 0.0f);
}

void FirstEnterControl::moveCamera(float size, float localY, float duration, float delay) {
    plat::Camera* c = cam_.get();
    if (!c) {
        return;
    }
    auto& tweens = engine().tweens();
    // Size and height move with the same duration and delay, so the zoom reads as one motion.
    tweens.orthoSize(*c, size, duration).setDelay(delay);
    tweens.moveLocalY(c->gameObject(), localY, duration).setDelay(delay);
}

void FirstEnterControl::lightIsOn() {
    // The tape and the skip both bring the light: it comes once.
    if (isLightOn_) {
        return;
    }
    isLightOn_ = true;
    setShown(miniUi, false);
    startRoutine(makeTurnOnEffect());
    moveCamera(camPrevSize_, camPrevPosY_, UNZOOM_DUR, UNZOOM_DELAY);
}

void FirstEnterControl::setLight(float alpha) {
    if (plat::SpriteRenderer* fx = lightFX.get()) {
        // Keeps the light white and changes only its alpha, through the material's LIGHT_COL.
        fx->material().setColor(LIGHT_COL, {1.0f, 1.0f, 1.0f, alpha});
    }
}

plat::Routine FirstEnterControl::makeTurnOnEffect() {
    SoundManager::PlaySound(lightsOnSound, 1.0f);
    if (auto* cover = gameObject().getComponent<plat::SpriteRenderer>()) {
        fade(*cover, 0.0f, COVER_FADE_DUR);
    }
    enableLocationCallback.invoke();
    // The cover's fade and the callback above have already started; this wait only holds back the
    // flicker.
    co_await plat::WaitForSeconds{0.2f};
    // The lamps catch: alpha of the light, then how long it holds.
    static constexpr std::array<std::pair<float, float>, 5> flicker{
        {{0.2f, 0.1f}, {0.0f, 0.2f}, {0.35f, 0.1f}, {0.0f, 0.3f}, {0.2f, 0.1f}}};
    // The holds add up to 0.8 seconds, so with the wait before them the light effect is hidden
    // about 1 second after the switch.
    for (const auto& [alpha, seconds] : flicker) {
        setLight(alpha);
        co_await plat::WaitForSeconds{seconds};
    }
    setShown(lightFX, false);
    // Called last, once the flicker is over and the light effect is hidden.
    disableFirstEnterContainerCallback.invoke();
}

} // namespace game
