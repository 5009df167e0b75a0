/*
 * Plays the closing portal scene as coroutine steps that PlayAnimations awaits one after another.
 * A step lowers the shared stepCompleted_ flag, starts clips, camera moves and tweens whose
 * callbacks trigger one another, then waits for the flag to be raised. Because the flag is shared,
 * two steps must not overlap. Callbacks test a handle to the controller, since it may be gone when
 * they fire. onStarted has to run before PlayAnimation, as it fills the step list and records the
 * sheriff's starting pose.
 */
#include "locations/part2/bunker/SherifAnimationController.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "interaction/anim/Fade.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

namespace {
constexpr float kDimAlpha = 0.3f;
constexpr float kFlyDimAlpha = 0.6f;
constexpr float kGlowDuration = 0.3f;
constexpr float kFaceFocusDelay = 0.2f;
constexpr float kWalkTrackDelay = 0.3f;
constexpr float kWalkDelay = 0.5f;
constexpr float kWalkDuration = 5.0f;
constexpr float kVanishDuration = 1.0f;
constexpr float kAfterWalk = 0.3f;
constexpr float kFeetFocusDelay = 0.5f;
constexpr float kFaceCamDelay = 0.3f;

void setAlpha(plat::SpriteRenderer* sr, plat::Color c) {
    if (sr) {
        sr->setColor(c);
    }
}
} // namespace

// The returned text is given to the skeletons as the clip name, so it has to match the animation
// data letter for letter, odd spellings included. A value outside the enum falls through to Idle.
const char* SherifAnimationController::nameOf(SherifAnimationNames n) {
    switch (n) {
    case SherifAnimationNames::A6_face_state_amotion:
        return "A6_face_state_amotion";
    case SherifAnimationNames::A11_12_13_14_state_another_world:
        return "A11_12_13_14_state_another_world";
    case SherifAnimationNames::A11_12_13_14_state_another_world_2:
        return "A11_12_13_14_state_another_world_2";
    case SherifAnimationNames::inside_portal_10_state_1_part:
        return "inside_portal_10_state_1_part";
    case SherifAnimationNames::inside_portal_10_state_2_part:
        return "inside_portal_10_state_2_part";
    case SherifAnimationNames::inside_portal_10_state_2_part2:
        return "inside_portal_10_state_2_part2";
    case SherifAnimationNames::inside_portal_10_state_2_part3:
        return "inside_portal_10_state_2_part3";
    case SherifAnimationNames::A6_state_face_amotion:
        return "A6_state_face_amotion";
    case SherifAnimationNames::walk_2_state:
        return "walk_2_state";
    case SherifAnimationNames::walk_7_8_9_state:
        return "walk_7_8_9_state";
    case SherifAnimationNames::Idle:
        return "Idle";
    }
    return "Idle";
}

void SherifAnimationController::onStarted() {
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        _camFocuser = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    // The pose is recorded before the scene touches it: the walk in PlayThirdAnim changes position
    // and scale, and PlayForthAnim needs the starting values again. Position is read in world
    // space and scale in local space, just as they are written back.
    if (plat::SkeletonAnimation* s = _sheriff.get()) {
        const glm::vec3 p = s->transform().position();
        const glm::vec3 sc = s->transform().localScale();
        _initialSherifPos = {p.x, p.y};
        _initialSherifScale = {sc.x, sc.y};
    }
    // List order is playing order; an entry creates its routine only when PlayAnimations reaches
    // it.
    _animExecutionOrder = {[this] { return PlaySecondAnim(); }, [this] { return PlayThirdAnim(); },
                           [this] { return PlayForthAnim(); }};
}

void SherifAnimationController::onDestroyed() {
    _thidTween.kill();
    _forthTween.kill();
}

void SherifAnimationController::show(plat::Component* c, bool on) {
    if (c) {
        c->gameObject().setActive(on);
    }
}

void SherifAnimationController::PlayAnimation() {
    // isPlaying_ is not cleared at the end, so a second call is ignored both during the scene and
    // after it.
    if (isPlaying_) {
        return;
    }
    isPlaying_ = true;
    show(_blocker.get(), true);
    startRoutine(PlayAnimations());
}

plat::Routine SherifAnimationController::PlayAnimations() {
    for (auto& step : _animExecutionOrder) {
        co_await step();
    }
    plat::Log::line("LastActionComplete");
    OnAnimationComplete.invoke();
}

void SherifAnimationController::focus(const plat::Handle<CamFocusData>& data, std::function<void()> done,
                                      float delay) {
    CamFocuser* f = _camFocuser.get();
    CamFocusData* d = data.get();
    // A missing camera or focus point counts as an arrival: done runs at once, before focus
    // returns, so a chain of moves goes on instead of stalling. Steps therefore reset
    // stepCompleted_ before they call this.
    if (!f || !d) {
        if (done) {
            done();
        }
        return;
    }
    f->focusOnLocalPosition(d->transform().localPosition(), d->camOrthoSize, d->focusAnimDuration, delay,
                            std::move(done));
}

// Darkens the view, flies the camera in, then moves on to the feet and the face while the
// sheriff's idle clip plays. The end of that clip, not of the camera move, finishes the step.
plat::Routine SherifAnimationController::PlayFirstAnim() {
    stepCompleted_ = false;
    CamFocusData* fly = _flyCamFocusData.get();
    const float d = fly ? fly->focusAnimDuration : 1.0f;
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        bg->gameObject().setActive(true);
        bg->setColor({0.0f, 0.0f, 0.0f, 0.0f});
        fade(*bg, kFlyDimAlpha, d).setEase(plat::Ease::Linear);
        // The overlay takes d seconds to reach 0.6; only then does the camera fly, while the
        // overlay eases back to 0.3. Without _flyCamFocusData, d is 1.
        co_await plat::WaitForSeconds{d};
        fade(*bg, kDimAlpha, d).setEase(plat::Ease::Linear);
    }
    plat::Handle<SherifAnimationController> self(this);
    focus(_flyCamFocusData, [self] {
        SherifAnimationController* c = self.get();
        if (!c) {
            return;
        }
        c->focus(
            c->_sherifFeetCamData,
            [self] {
                SherifAnimationController* k = self.get();
                if (!k) {
                    return;
                }
                show(k->_sheriffBg.get(), true);
                show(k->_sheriff.get(), true);
                if (plat::SkeletonAnimation* s = k->_sheriff.get()) {
                    s->setAnimation(0, nameOf(SherifAnimationNames::Idle), false);
                    k->clips_.once(*s, nameOf(SherifAnimationNames::Idle), [self] {
                        if (self) {
                            self->stepCompleted_ = true;
                        }
                    });
                }
                k->focus(k->_sherifFaceCamData, nullptr, kFaceCamDelay);
            },
            kFeetFocusDelay);
    });
    co_await plat::WaitUntil{[this] { return stepCompleted_; }};
}

// Two chains start side by side: the portal clip, whose end leads to the sheriff and his face
// clip, and the camera moves over the two portal points. The step ends with the face clip.
plat::Routine SherifAnimationController::PlaySecondAnim() {
    stepCompleted_ = false;
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        bg->gameObject().setActive(true);
        bg->setColor({0.0f, 0.0f, 0.0f, kDimAlpha});
    }
    show(_sheriff.get(), false);
    show(_sheriffBg.get(), false);
    plat::Handle<SherifAnimationController> self(this);
    if (plat::SkeletonAnimation* portal = _portal.get()) {
        portal->setAnimation(0, _portalAnimName, false);
        clips_.once(*portal, _portalAnimName, [self] {
            SherifAnimationController* c = self.get();
            if (!c) {
                return;
            }
            c->focus(c->_sherifPortalFocusData, [self] {
                SherifAnimationController* k = self.get();
                if (!k) {
                    return;
                }
                show(k->_sheriffBg.get(), true);
                show(k->_sheriff.get(), true);
                if (plat::SpriteRenderer* glow = k->_purpleShader.get()) {
                    glow->gameObject().setActive(true);
                    // The glow pulses without end; PlayThirdAnim takes it off the screen by
                    // deactivating its object.
                    fade(*glow, 1.0f, kGlowDuration)
                        .setEase(plat::Ease::Linear)
                        .setLoops(-1, plat::LoopType::Yoyo);
                }
                const char* face = nameOf(SherifAnimationNames::A6_state_face_amotion);
                if (plat::SkeletonAnimation* s = k->_sheriff.get()) {
                    s->setAnimation(0, face, false);
                    k->clips_.once(*s, face, [self] {
                        if (self) {
                            self->stepCompleted_ = true;
                        }
                    });
                }
                k->focus(k->_sherifPortalFaceFocusData, nullptr, kFaceFocusDelay);
            });
        });
    } else {
        // With no portal skeleton there is no clip to wait for, so the step counts as done while
        // the camera moves still start.
        stepCompleted_ = true;
    }
    focus(_firstPortalFocustData, [self] {
        if (SherifAnimationController* c = self.get()) {
            c->focus(c->_secondPortalFocustData, nullptr);
        }
    });
    co_await plat::WaitUntil{[this] { return stepCompleted_; }};
}

// Walks the sheriff to the portal and fades him out. A 0.5 s delay, 5 s of walking, a 1 s fade and
// a 0.3 s pause make the step last about 6.8 s.
plat::Routine SherifAnimationController::PlayThirdAnim() {
    stepCompleted_ = false;
    show(_sheriff.get(), false);
    show(_purpleShader.get(), false);
    setAlpha(_blackBg.get(), {0.0f, 0.0f, 0.0f, kDimAlpha});
    if (plat::SkeletonAnimation* portal = _portal.get()) {
        portal->setAnimation(0, _portalOpenIdleAnimName, true);
    }
    plat::Handle<SherifAnimationController> self(this);
    focus(_initialPortalCamData, [self] {
        if (SherifAnimationController* c = self.get()) {
            show(c->_sheriffBg.get(), false);
        }
    });
    focus(_sherifBackWalkCamData, nullptr);
    plat::SkeletonAnimation* s = _sheriff.get();
    if (!s) {
        // This ends just the current step; PlayAnimations goes on to the next.
        co_return;
    }
    // The face clip is cleared first, so that the walk loop, queued with a 0.3 s delay, is alone
    // on the track.
    s->clearTrack(0);
    s->addAnimation(0, nameOf(SherifAnimationNames::walk_7_8_9_state), true, kWalkTrackDelay);
    s->gameObject().setActive(true);
    auto& tweens = engine().tweens();
    // Position and scale share delay, length and easing, so his size keeps pace with the distance
    // walked. Both finish together, which is why the scale tween alone carries the follow-up.
    tweens.moveLocal(s->gameObject(), {_sherifToPortalTargetPos, 0.0f}, kWalkDuration)
        .setDelay(kWalkDelay)
        .setEase(plat::Ease::Linear);
    tweens.scale(s->gameObject(), {_sherifToPortalTargetScale, 0.0f}, kWalkDuration)
        .setDelay(kWalkDelay)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            SherifAnimationController* c = self.get();
            if (!c || !c->_sheriff) {
                return;
            }
            c->_thidTween = fade(*c->_sheriff, 0.0f, kVanishDuration);
            c->_thidTween.onComplete([self] {
                if (self) {
                    self->stepCompleted_ = true;
                }
            });
        });
    co_await plat::WaitUntil{[this] { return stepCompleted_; }};
    co_await plat::WaitForSeconds{kAfterWalk};
}

// Shows the sheriff inside the portal with two skeletons: _sheriffPortal plays the first part,
// then fades while _sheriff takes over with the second and loops the third as the view goes black.
plat::Routine SherifAnimationController::PlayForthAnim() {
    stepCompleted_ = false;
    show(_sheriffBg.get(), false);
    plat::SkeletonAnimation* inside = _sheriffPortal.get();
    plat::SkeletonAnimation* s = _sheriff.get();
    // The handover needs both skeletons; without either one the step is skipped and the scene
    // still reports its end.
    if (!inside || !s) {
        co_return;
    }
    const char* part1 = nameOf(SherifAnimationNames::inside_portal_10_state_1_part);
    inside->setAnimation(0, part1, false);
    // Undoes PlayThirdAnim, where the walk moved him to the portal and the fade left him at alpha
    // 0.
    s->transform().setPosition({_initialSherifPos, 0.0f});
    s->setColor(plat::Color::white());
    s->gameObject().setActive(true);
    inside->gameObject().setActive(true);
    // Zero scale keeps both skeletons active yet unseen until the camera move completes and its
    // callback restores the recorded size.
    s->transform().setLocalScale(glm::vec3(0.0f));
    inside->transform().setLocalScale(glm::vec3(0.0f));
    co_await plat::NextFrame{};

    plat::Handle<SherifAnimationController> self(this);
    if (CamFocuser* f = _camFocuser.get()) {
        f->KillTweens();
    }
    focus(_targetInPortal, [self] {
        SherifAnimationController* c = self.get();
        if (!c) {
            return;
        }
        const glm::vec3 sc{c->_initialSherifScale, 0.0f};
        if (c->_sheriff) {
            c->_sheriff->transform().setLocalScale(sc);
        }
        if (c->_sheriffPortal) {
            c->_sheriffPortal->transform().setLocalScale(sc);
        }
        show(c->_purpleBgForPortal.get(), true);
    });
    clips_.once(*inside, part1, [self, part1] {
        SherifAnimationController* c = self.get();
        if (!c || !c->_sheriffPortal || !c->_sheriff) {
            return;
        }
        // The first part starts again so that the skeleton keeps moving during its one-second
        // fade.
        c->_sheriffPortal->setAnimation(0, part1, false);
        c->_forthTween = fade(*c->_sheriffPortal, 0.0f, kVanishDuration).setEase(plat::Ease::Linear);
        const char* part2 = nameOf(SherifAnimationNames::inside_portal_10_state_2_part2);
        c->_sheriff->setAnimation(0, part2, false);
        c->clips_.once(*c->_sheriff, part2, [self] {
            SherifAnimationController* k = self.get();
            if (!k) {
                return;
            }
            if (k->_sheriff) {
                k->_sheriff->setAnimation(0, nameOf(SherifAnimationNames::inside_portal_10_state_2_part3),
                                          true);
            }
            CamFocusData* far = k->_targetFarFromPortal.get();
            // The blackout lasts as long as the camera's last move, or 1 s without its data, so
            // both end together.
            const float d = far ? far->focusAnimDuration : 1.0f;
            if (plat::SpriteRenderer* black = k->_blackBgForPortal.get()) {
                // Alpha is cleared before the object is activated; a sprite left opaque would
                // otherwise flash black.
                black->setColor({0.0f, 0.0f, 0.0f, 0.0f});
                black->gameObject().setActive(true);
                fade(*black, 1.0f, d).onComplete([self] {
                    if (self) {
                        self->stepCompleted_ = true;
                    }
                });
            } else {
                k->stepCompleted_ = true;
            }
            k->focus(k->_targetFarFromPortal, [self] {
                if (self) {
                    show(self->_blackBgForPortal.get(), true);
                }
            });
        });
    });
    // The third part loops, so the end of the fade to black is what finishes the step.
    co_await plat::WaitUntil{[this] { return stepCompleted_; }};
}

} // namespace game
