/*
 * Takes the clock and the bird through a fixed course: zoom in, tick the clock minutesToTick
 * times, wake the bird, then place the seeds. minutesClickCounter_ is the shared state: it turns
 * the hands, decides whether the zoom is offered again and lets the seeds be placed. Once the
 * location reports its clue as activated, isLastActivated_ closes the clock for good. Zoom moves
 * end in callbacks that test these values again, since they may change while the camera travels.
 */
#include "locations/new_year/store_outside/BirdControl.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void BirdControl::onStarted() {
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        camFocuser_ = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    setClockClicks(false);
    enable(clockZoomInClicker, true);
    // With 15 minutes to go the minute hand starts at 15 * 360 / 60 = 90 degrees and ends at 0,
    // which is 6 degrees per click.
    minutesStartAngle_ = static_cast<float>(minutesToTick) * 360.0f / 60.0f;
    hoursStartAngle_ = static_cast<float>(minutesToTick) * 360.0f / 600.0f;
    minutesEndAngle_ = 0.0f;
    hoursEndAngle_ = 0.0f;
    plat::Handle<BirdControl> self(this);
    auto hook = [self](const plat::Handle<ClickCatcher>& c, void (BirdControl::*op)()) {
        if (ClickCatcher* cc = c.get()) {
            cc->OnClicked.addListener([self, op] {
                if (self) {
                    (self.get()->*op)();
                }
            });
        }
    };
    hook(clockClickCatcher, &BirdControl::OnClockClicked);
    hook(clockZoomInClicker, &BirdControl::OnZoomInClicked);
    hook(clockZoomOutClicker, &BirdControl::OnZoomOutClicked);
    if (ItemDefDrag_2* s = seeds.get()) {
        // The seeds are refused until the last tick, and also when this component is gone.
        s->additionalConditionForPlacing.add(
            [self] { return self && self->minutesClickCounter_ >= self->minutesToTick; });
    }
    playClip(birdAnim, IDLE_SLEEP, true);
    if (plat::SkeletonAnimation* sk = birdAnim.get()) {
        // A one-shot clip is followed by the loop that fits the bird's state: sleep after a
        // sleeping click, open eyes after waking or an awake click. Other names are left alone, so
        // HAPPY keeps looping.
        clips_.onEvery(*sk, [self](const plat::TrackEntry& e) {
            if (!self) {
                return;
            }
            const std::string& name = e.animationName();
            if (name == CLICK_SLEEP) {
                playClip(self->birdAnim, IDLE_SLEEP, true);
            } else if (name == CLICK || name == WAKING_UP) {
                playClip(self->birdAnim, IDLE, true);
            }
        });
    }
    hook(birdClicker, &BirdControl::OnBirdClicked);
    setHands();
    enable(birdClicker, true);
    if (Location* l = loc.get()) {
        l->OnClueActivated.add([self](Location*) {
            if (!self) {
                return;
            }
            // Set before zooming out, because the zoom-out callback would otherwise enable the
            // zoom-in clicker again.
            self->isLastActivated_ = true;
            self->enable(self->birdClicker, false);
            self->OnZoomOutClicked();
        });
    }
}

void BirdControl::enable(const plat::Handle<ClickCatcher>& c, bool on) {
    if (ClickCatcher* cc = c.get()) {
        cc->enableInteraction(on);
    }
}

void BirdControl::setClockClicks(bool on) {
    enable(clockClickCatcher, on);
    enable(clockZoomOutClicker, on);
    setShown(clockZoomOutClicker, on); // the way back shows only in the close view
}

void BirdControl::setHands() {
    // max(1, ...) prevents a division by zero. After 5 of 15 clicks t is 1/3, so the minute hand
    // stands at 90 - 30 = 60 degrees.
    const float t =
        std::clamp(static_cast<float>(minutesClickCounter_) / static_cast<float>(std::max(1, minutesToTick)),
                   0.0f, 1.0f);
    if (plat::GameObject* m = pointerMinutes.get()) {
        m->transform().setLocalEulerAngles(
            {0.0f, 0.0f, minutesStartAngle_ + (minutesEndAngle_ - minutesStartAngle_) * t});
    }
    if (plat::GameObject* h = pointerHours.get()) {
        h->transform().setLocalEulerAngles(
            {0.0f, 0.0f, hoursStartAngle_ + (hoursEndAngle_ - hoursStartAngle_) * t});
    }
}

void BirdControl::OnZoomInClicked() {
    if (isLastActivated_) {
        return;
    }
    // Switched off before the camera moves, so a second click cannot start another move.
    enable(clockZoomInClicker, false);
    plat::Handle<BirdControl> self(this);
    const auto arrived = [self] {
        if (self && !self->isLastActivated_ && self->minutesClickCounter_ < self->minutesToTick) {
            self->setClockClicks(true);
        }
    };
    CamFocuser* f = camFocuser_.get();
    if (f && camFocusData) {
        f->focusOnPosition(*camFocusData, arrived);
    } else {
        arrived();
    }
}

// Clock clicks stop at once, but the zoom-in clicker returns only when the camera is back and the
// clock still has minutes to go. Without a focuser the callback runs straight away.
void BirdControl::OnZoomOutClicked() {
    setClockClicks(false);
    plat::Handle<BirdControl> self(this);
    const auto back = [self] {
        if (self && !self->isLastActivated_ && self->minutesClickCounter_ < self->minutesToTick) {
            self->enable(self->clockZoomInClicker, true);
        }
    };
    CamFocuser* f = camFocuser_.get();
    const float dur = camFocusData ? camFocusData->focusAnimDuration : 1.0f;
    if (f) {
        f->focusOnOriginPos(dur, back);
    } else {
        back();
    }
}

void BirdControl::OnClockClicked() {
    if (minutesClickCounter_ >= minutesToTick) {
        return;
    }
    ++minutesClickCounter_;
    setHands();
    SoundManager::PlaySound(clockTickSound, 1.0f);
    if (minutesClickCounter_ == minutesToTick) {
        setClockClicks(false);
        enable(clockZoomInClicker, false);
        // The bird takes no clicks during the gong, so no click clip can play over the waking
        // clip.
        enable(birdClicker, false);
        startRoutine(wakeUp());
    }
}

plat::Routine BirdControl::wakeUp() {
    SoundManager::PlaySound(clockGongSound, 1.0f);
    const float gong = clockGongSound ? clockGongSound->duration() : 0.0f;
    // Waking starts at 60 percent of the gong: a 2 second clip gives a wait of 1.2 seconds, and no
    // clip gives 0.
    co_await plat::WaitForSeconds{0.6f * gong};
    SoundManager::PlaySound(birdAwakeSound, 1.0f);
    playClip(birdAnim, WAKING_UP, false);
    if (plat::SkeletonAnimation* sk = birdAnim.get()) {
        plat::Handle<BirdControl> self(this);
        clips_.once(*sk, WAKING_UP, [self] {
            if (!self) {
                return;
            }
            // Changes only when the waking clip ends; from then on OnBirdClicked() picks the awake
            // clip.
            self->isWokenUp_ = true;
            if (CamFocuser* f = self->camFocuser_.get()) {
                // No callback is passed: the clock is done, so the zoom-in clicker stays off.
                f->focusOnOriginPos(1.0f, nullptr);
            }
            self->enable(self->birdClicker, false);
        });
    }
}

void BirdControl::OnBirdClicked() {
    SoundManager::PlaySound(birdClickSound, 1.0f);
    playClip(birdAnim, isWokenUp_ ? CLICK : CLICK_SLEEP, false);
}

// The bird stays unclickable while its joy waits to be collected, so a click cannot cut the happy
// loop short; OnEmotionsCollected() ends this state.
void BirdControl::OnSeedPlaced() {
    enable(birdClicker, false);
    playClip(birdAnim, HAPPY, true);
    setShown(emotionsCollect, true);
}

void BirdControl::OnEmotionsCollected() {
    enable(birdClicker, true);
    playClip(birdAnim, IDLE, true);
}

} // namespace game
