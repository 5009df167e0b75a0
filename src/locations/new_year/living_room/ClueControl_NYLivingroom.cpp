/*
 * Plays the closing scene in stages, each started by the end of the one before. EnableClue blinks
 * the tree lights and grows the box; a click on the box leads through the girl's dialogue into
 * OldManVisit; that routine ends by making the room background clickable, and its click raises
 * OnClueComplete. EnableClue also looks up _camFocuser, so it has to run before the visit if the
 * camera is to move.
 */
#include "locations/new_year/living_room/ClueControl_NYLivingroom.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/new_year/living_room/GirlControl_NYLivingroom.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

const char* ClueControl_NYLivingroom::nameOf(OldManAnimNames n) {
    switch (n) {
    case OldManAnimNames::happy_idle5:
        return "happy_idle5";
    case OldManAnimNames::happy_idle4:
        return "happy_idle4";
    case OldManAnimNames::happy_idle3:
        return "happy_idle3";
    }
    // A value cast from outside the enum still gets a usable animation name.
    return "happy_idle3";
}

void ClueControl_NYLivingroom::onStarted() {
    plat::Handle<ClueControl_NYLivingroom> self(this);
    if (ItemDefClick* box = _box.get()) {
        box->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterOnBoxClicked();
            }
        });
    }
    if (ItemDefClick* bg = _locBg.get()) {
        bg->actionFinishedCallback.add([self] {
            if (self) {
                self->OnClueComplete.invoke();
            }
        });
    }
}

void ClueControl_NYLivingroom::onDestroyed() {
    // The light tween loops without end, so it has to be stopped with the component.
    _treeLightAnimation.kill();
    _musicTween.kill();
}

void ClueControl_NYLivingroom::EnableClue() {
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        _camFocuser = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    auto& tweens = engine().tweens();
    plat::Handle<ClueControl_NYLivingroom> self(this);
    // Nothing shows this number; the tween serves as a clock that ends a step every LIGHTS_STEP.
    // The shared pointer keeps the number alive for both lambdas after this method returns.
    auto tick = std::make_shared<float>(0.0f);
    _treeLightAnimation = tweens.to<float>(
        *this, [tick] { return *tick; }, [tick](const float& v) { *tick = v; }, 1.0f, LIGHTS_STEP);
    _treeLightAnimation.setEase(plat::Ease::Linear);
    _treeLightAnimation.setLoops(-1, plat::LoopType::Restart);
    // Each step flips the lights, so one full blink takes two steps, 0.4 in tween time.
    _treeLightAnimation.onStepComplete([self] {
        if (plat::SpriteRenderer* lights = self ? self->_treeLights.get() : nullptr) {
            lights->gameObject().setActive(!lights->gameObject().activeSelf());
        }
    });
    ItemDefClick* box = _box.get();
    if (!box) {
        return;
    }
    box->enableInteraction(false);
    const glm::vec2 scale = box->originScale();
    // Shrunk to nothing before it is activated, so the box does not show at full size during
    // BOX_DELAY.
    box->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    box->gameObject().setActive(true);
    const plat::AudioClipRef appear = _boxAppearSound;
    tweens.scale(box->gameObject(), {scale, 1.0f}, BOX_GROW)
        .setDelay(BOX_DELAY)
        .setEase(plat::Ease::OutElastic)
        .onStart([appear] { SoundManager::PlaySound(appear, 1.0f); })
        .onComplete([self] {
            GirlControl_NYLivingroom* girl = self ? self->_girl.get() : nullptr;
            // Unlocks the box once the girl has spoken, or at once when there is no girl, so the
            // scene can go on either way.
            auto openable = [self] {
                if (ItemDefClick* b = self ? self->_box.get() : nullptr) {
                    b->enableInteraction(true);
                }
            };
            if (girl) {
                girl->ShowDialogueAfterFindingAllItems(openable);
            } else {
                openable();
            }
        });
}

void ClueControl_NYLivingroom::RegisterOnBoxClicked() {
    // The flag is not reset: a second click would start a second visit moving the same camera and
    // old man.
    if (_boxOpened) {
        return;
    }
    _boxOpened = true;
    plat::Handle<ClueControl_NYLivingroom> self(this);
    auto visit = [self] {
        if (self) {
            self->startRoutine(self->OldManVisit());
        }
    };
    if (GirlControl_NYLivingroom* girl = _girl.get()) {
        girl->ShowDialogueAtTheEnd(visit);
    } else {
        visit();
    }
}

void ClueControl_NYLivingroom::cameraTo(const CamFocusData* target, std::function<void()> then) {
    CamFocuser* focuser = _camFocuser.get();
    // The callback has to run on this path too, because OldManVisit waits for a flag that it sets.
    if (!focuser || !target) {
        then();
        return;
    }
    // The camera keeps its distance from the room.
    const glm::vec3 at{glm::vec2(target->transform().localPosition()), focuser->originLocalPos().z};
    focuser->focusOnLocalPosition(at, target->camOrthoSize, target->focusAnimDuration, std::move(then));
}

// Other code runs during each co_await, so the handles are read again afterwards and raw pointers
// are not carried over a wait.
plat::Routine ClueControl_NYLivingroom::OldManVisit() {
    if (plat::SpriteRenderer* dark = _blackBg.get()) {
        dark->setColor(plat::Color::black().withAlpha(0.0f));
        dark->gameObject().setActive(true);
        SoundManager::shared().StopBgMusic();
        // Waits for full black, so that the camera starts moving and the background is swapped out
        // of sight.
        co_await fade(*dark, 1.0f, DARK_IN).setEase(plat::Ease::Linear);
    }
    cameraTo(_cameraTargetInitial.get(), [] {});
    if (ItemDefClick* bg = _locBg.get()) {
        // The background appears now but takes no click until the last step, or the location could
        // end in the middle of the visit.
        bg->enableInteraction(false);
        bg->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* dark = _blackBg.get()) {
        // Not awaited: the old man's first animation starts while the screen is still clearing.
        fade(*dark, 0.0f, DARK_OUT).setEase(plat::Ease::Linear);
    }
    plat::SkeletonAnimation* man = _oldMan.get();
    if (man) {
        man->gameObject().setActive(true);
        auto first = man->setAnimation(0, nameOf(OldManAnimNames::happy_idle5), false);
        // Goes on if there is no track, or if it completed or was replaced, so an interrupted
        // animation does not hold up the visit.
        co_await plat::WaitUntil{[first] { return !first || first->isComplete() || first->hasEnded(); }};
    }
    auto there = std::make_shared<bool>(false);
    cameraTo(_cameraTargetForMan.get(), [there] { *there = true; });
    co_await plat::WaitUntil{[there] { return *there; }};
    if (plat::SkeletonAnimation* m = _oldMan.get()) {
        // The second animation plays once and the third is queued behind it on the same track,
        // looping for the rest of the scene.
        m->setAnimation(0, nameOf(OldManAnimNames::happy_idle4), false);
        m->addAnimation(0, nameOf(OldManAnimNames::happy_idle3), true);
    }
    SoundManager::PlaySound(_oldManHoHoHo, 1.0f);
    co_await plat::WaitForSeconds{_oldManHoHoHo ? _oldManHoHoHo->duration() : 0.0f};
    auto back = std::make_shared<bool>(false);
    // Without a focuser nothing would set the flag, so the wait is skipped together with the move.
    if (CamFocuser* focuser = _camFocuser.get()) {
        focuser->focusOnOriginPos(CAMERA_BACK, [back] { *back = true; });
        co_await plat::WaitUntil{[back] { return *back; }};
    }
    if (_christmasMusic) {
        SoundManager::shared().playBgMusic(&*_christmasMusic);
    }
    if (ItemDefClick* bg = _locBg.get()) {
        bg->enableInteraction(true);
    }
}

} // namespace game
