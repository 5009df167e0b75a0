/*
 * Shows, hides and bounces an on-screen button. EnableInput, Appear and Disappear each run
 * Initialize first, so the resting position is captured before a tween moves the object. The
 * button and its backdrop are switched together, and a newly shown button opens its click target
 * when the rise completes.
 */
#include "playroom/common/JoystickTouchInput.h"

#include "interaction/items/ClickCatcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game::PlayRoom {

void JoystickTouchInput::Initialize() {
    if (isInit) {
        return;
    }
    isInit = true;
    sr = gameObject().getComponent<plat::SpriteRenderer>();
    clickCatcher = gameObject().getComponent<ClickCatcher>();
    tr = &gameObject();
    // The rise ends here and the bounce returns here; a value read in mid-tween would misplace the
    // button from then on.
    originLocalPos = transform().localPosition();
}

void JoystickTouchInput::EnableInput(bool enable) {
    Initialize();
    if (enable) {
        Appear();
    } else {
        Disappear();
    }
}

void JoystickTouchInput::SetClickable(bool on) {
    if (auto* cc = clickCatcher.get()) {
        cc->enableInteraction(on);
    }
}

void JoystickTouchInput::Appear() {
    Initialize();
    if (gameObject().activeInHierarchy()) {
        SetClickable(true);
        return;
    }
    SetClickable(false);
    gameObject().setActive(true);
    if (auto* bg = _blackBg.get()) {
        bg->gameObject().setActive(true);
    }
    auto& tweens = engine().tweens();
    if (auto* r = sr.get()) {
        r->setColor({1, 1, 1, 0});
        tweens.alpha(
            *r, [r] { return r->color(); }, [r](const plat::Color& c) { r->setColor(c); }, 1.0f,
            APPEAR_FADE_DUR);
    }
    transform().setLocalPosition(originLocalPos - glm::vec3(0, 1, 0));
    // The handle makes the completion do nothing if the button is gone by then.
    tweens.moveLocalY(gameObject(), originLocalPos.y, APPEAR_RISE_DUR)
        .setEase(plat::Ease::OutBack, APPEAR_OVERSHOOT)
        .onComplete([h = plat::Handle<JoystickTouchInput>(this)] {
            if (auto* self = h.get()) {
                self->SetClickable(true);
            }
        });
}

void JoystickTouchInput::Disappear() {
    Initialize();
    gameObject().setActive(false);
    if (auto* bg = _blackBg.get()) {
        bg->gameObject().setActive(false);
    }
    SetClickable(false);
}

void JoystickTouchInput::OnClicked() {
    JustOnClickController::OnClicked();
    auto& tweens = engine().tweens();
    tweens.killTweensOf(gameObject());
    // A press during a bounce starts again from rest, not from where the killed tween left the
    // button; the negative power makes the hop dip 0.14 units down.
    transform().setLocalPosition(originLocalPos);
    tweens.jumpLocal(gameObject(), originLocalPos, BOUNCE_POWER, 1, BOUNCE_DUR);
}

} // namespace game::PlayRoom
