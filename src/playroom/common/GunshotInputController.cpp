/*
 * Runs a gun's aiming panel: dragging shifts and tilts the gun and moves the aim mark with it, and
 * letting go fires. show() looks up the camera and collider on first use and slides the panel up;
 * hide() slides it down. The collider's enabled state doubles as the permission to shoot, switched
 * by EnableInput() and reloadGun() and read by the pointer handlers through CanShoot(). A drag
 * needs onPointerDown() first, which sets the point it is measured from.
 */
#include "playroom/common/GunshotInputController.h"

#include "core/camera/CameraProvider.h"
#include "core/sound/SoundManager.h"
#include "interaction/anim/MissedLabel.h"
#include "interaction/gestures/PointerWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/common/DucksInputInfo.h"

#include <algorithm>

namespace game::PlayRoom {

namespace {

float inverseLerp01(float a, float b, float v) {
    // Equal ends would divide by zero below. The ends may also run downwards: from 10 to -10, the
    // value 5 gives -5 / -20 = 0.25.
    if (a == b) {
        return 0.0f;
    }
    return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// Angles as the local euler angles read them, so that a tilt just below 0 reads near 360.
float wrapDegrees(float deg) {
    // fmod keeps the sign of its first argument, so -10 stays -10 and needs the added turn to
    // become 350, while 370 gives 10 directly.
    deg = std::fmod(deg, 360.0f);
    return deg < 0.0f ? deg + 360.0f : deg;
}

} // namespace

void GunshotInputController::AddOnControlTriggered(HandlerId id, ControlTriggered::Fn handler) {
    OnControlTriggered.Add(id, std::move(handler));
}

void GunshotInputController::RemoveOnControlTriggered(HandlerId id) {
    OnControlTriggered.Remove(id);
}

void GunshotInputController::onStarted() {
    audioSource = gameObject().getComponent<plat::AudioSource>();
    if (auto* t = missedText.get()) {
        t->gameObject().setActive(false);
    }
    if (auto* g = _gun.get()) {
        _initialGunLocPos = g->transform().localPosition();
    }
}

void GunshotInputController::initialize() {
    if (CameraProvider* provider = CameraProvider::shared()) {
        _mainCamera = provider->Camera();
    }
    col = gameObject().getComponent<plat::Collider2D>();
    isInitialized = true;
}

void GunshotInputController::SetAimShown(bool shown) {
    if (auto* a = _gunAim.get()) {
        a->setActive(shown);
    }
}

void GunshotInputController::show() {
    if (!isInitialized) {
        initialize();
    }
    gameObject().setActive(true);
    SetAimShown(false);
    glm::vec3 p = transform().localPosition();
    // Each showing starts from the low position, wherever the last slide left the panel.
    p.y = panelLowPos;
    transform().setLocalPosition(p);
    engine().tweens().moveLocalY(gameObject(), panelUpPos, PANEL_MOVE_DUR).onComplete([this] {
        if (animFinishedCallback) {
            animFinishedCallback();
        }
    });
}

void GunshotInputController::hide() {
    // Stops a slide still under way, so that two tweens do not pull the panel to different
    // heights.
    engine().tweens().killTweensOf(gameObject());
    engine().tweens().moveLocalY(gameObject(), panelLowPos, PANEL_MOVE_DUR).onComplete([this] {
        // The panel stays active until the slide is over, and is already inactive when the
        // callback runs.
        gameObject().setActive(false);
        if (animFinishedCallback) {
            animFinishedCallback();
        }
    });
}

void GunshotInputController::EnableInput(bool enable) {
    // col is empty until initialize() has run, so input can be switched before the first show()
    // through a direct lookup.
    if (auto* c = col.get() ? col.get() : gameObject().getComponent<plat::Collider2D>()) {
        c->setEnabled(enable);
    }
    SetAimShown(enable);
}

bool GunshotInputController::CanShoot() const {
    const plat::Collider2D* c = col.get();
    return isInitialized && c && c->enabled();
}

glm::vec2 GunshotInputController::PointerWorld() const {
    return glm::vec2(pointerWorldPoint(engine(), _mainCamera.get()));
}

float GunshotInputController::GunTilt() const {
    const plat::GameObject* g = _gun.get();
    return g ? wrapDegrees(g->transform().localEulerAngles().x) : 0.0f;
}

void GunshotInputController::onPointerDown() {
    if (!CanShoot()) {
        return;
    }
    SetAimShown(true);
    _previousMousePos = PointerWorld();
}

void GunshotInputController::onPointerDrag() {
    plat::GameObject* gun = _gun.get();
    if (!CanShoot() || !gun) {
        return;
    }
    plat::Transform* g = &gun->transform();
    const glm::vec2 p = PointerWorld();
    glm::vec3 pos = g->position();
    // The gun moves by the pointer's change rather than to the pointer, so it does not jump when
    // pressed off its centre.
    pos.x = std::clamp(pos.x + (p.x - _previousMousePos.x), _bordLeftX, _bordRightX);
    pos.z = 0.0f;
    g->setPosition(pos);

    // GunTilt() reads from 0 to 360, while the two limits are kept relative to TILT_BASE. It is
    // added to them for the clamp and taken off the tilt again for the aim mark.
    const float tilt = std::clamp(GunTilt() + (p.y - _previousMousePos.y) * TILT_PER_UNIT,
                                  _gunBottomRotation + TILT_BASE, _gunTopRotation + TILT_BASE);
    const glm::vec3 own = transform().eulerAngles();
    g->setLocalEulerAngles({tilt, own.y, own.z});

    // Both fractions place the mark between its own limits: with borders at -4 and 4, a gun at 2
    // gives d = 0.75, three quarters of the way from left to right. e is 0 at the top tilt and 1
    // at the bottom one.
    const float d = inverseLerp01(_bordLeftX, _bordRightX, g->position().x);
    const float e = inverseLerp01(_gunTopRotation, _gunBottomRotation, tilt - TILT_BASE);
    if (auto* aim = _gunAim.get()) {
        aim->transform().setLocalPosition({_aimLeftPos + d * (_aimRightPos - _aimLeftPos),
                                           _aimUpPos + e * (_aimDownPos - _aimUpPos), 0.0f});
    }
    // Updated even when a limit held the gun, so it answers at once when the pointer turns back.
    _previousMousePos = p;
}

void GunshotInputController::onPointerUp() {
    if (!CanShoot()) {
        return;
    }
    SetAimShown(false);
    if (!OnControlTriggered.Empty()) {
        // The shot lives only for this call, so a handler must not keep the pointer. The mark is
        // hidden by now but still has its position.
        const InputData::DucksInputInfo shot(_gunAim.get());
        OnControlTriggered.Invoke(&shot);
    }
    SoundManager::shared().PlaySound(audioSource.get(), shotSound, false, 0.0f);
    Recoil();
}

void GunshotInputController::Recoil() {
    plat::GameObject* gunObject = _gun.get();
    if (!gunObject) {
        return;
    }
    plat::Transform* g = &gunObject->transform();
    glm::vec3 lp = g->localPosition();
    // A shot during an earlier recoil finds the gun displaced. Height and roll go back to rest
    // first, or quick shots would add up.
    lp.y = _initialGunLocPos.y;
    g->setLocalPosition(lp);
    glm::vec3 euler = g->localEulerAngles();
    euler.z = 0.0f;
    g->setLocalEulerAngles(euler);

    const glm::vec2 orPos(lp);
    const glm::vec3 orRot = euler;
    auto& tweens = engine().tweens();
    plat::GameObject& gun = g->gameObject();
    tweens.killTweensOf(gun);
    tweens.rotateLocal(gun, orRot + recoilRotDelta, RECOIL_OUT_DUR).setEase(plat::Ease::Linear);
    // Clamped so that the kick cannot carry the gun past its borders: with the left border at -5,
    // a kick of 0.5 from -4.8 stops at -5.
    const glm::vec3 out(std::clamp(orPos.x - recoilPosDelta.x, _bordLeftX, _bordRightX),
                        orPos.y - recoilPosDelta.y, 0.0f);
    // The gun may be destroyed before the tween ends, so the callback holds a handle and checks
    // it.
    const plat::Handle<plat::GameObject> gunH(gun);
    tweens.moveLocal(gun, out, RECOIL_OUT_DUR).setEase(plat::Ease::Linear).onComplete([gunH, orPos, orRot] {
        plat::GameObject* go = gunH.get();
        if (!go) {
            return;
        }
        auto& tw = go->engine().tweens();
        tw.rotateLocal(*go, orRot, RECOIL_BACK_DUR).setEase(plat::Ease::Linear);
        tw.moveLocal(*go, {orPos.x, orPos.y, 0.0f}, RECOIL_BACK_DUR).setEase(plat::Ease::Linear);
    });
}

void GunshotInputController::playMissedAnim() {
    if (plat::TextMesh* t = missedText.get()) {
        MissedLabel::play(*t);
    }
}

void GunshotInputController::loadGun(int) {
    SoundManager::shared().PlaySound(audioSource.get(), reloadSound, false, 0.0f);
    if (loadedCallback) {
        loadedCallback();
    }
}

void GunshotInputController::reloadGun(int count) {
    if (auto* c = col.get()) {
        // With the collider off CanShoot() fails, which blocks shots while the panel is away; the
        // last step below turns it on again.
        c->setEnabled(false);
    }
    SoundManager::shared().PlaySound(audioSource.get(), reloadSound, false, 0.0f);
    auto& tweens = engine().tweens();
    tweens.moveY(gameObject(), panelLowPos, PANEL_MOVE_DUR).setDelay(RELOAD_DELAY).onComplete([this, count] {
        // Runs between the way down and the way up, so loadedCallback is called while the collider
        // is still waiting to be enabled.
        loadGun(count);
        engine().tweens().moveY(gameObject(), panelUpPos, PANEL_MOVE_DUR).onComplete([this] {
            if (auto* c = col.get()) {
                c->setEnabled(true);
            }
        });
    });
}

} // namespace game::PlayRoom
