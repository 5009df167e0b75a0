/*
 * Moves the joystick between its rest pose and its play pose, and turns presses in play into
 * OnTouched. Initialize must come first, since activate and deactivate do nothing until it has
 * stored the sprite and its layer. Both moves kill the object's running tweens before adding their
 * own, so a change of direction midway starts from the current pose.
 */
#include "interaction/puzzles/tvjump/ItemJoyStick.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemJoyStick::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    isInited = true;
    isPlayable = false;
    isOnTop = false;
    sr = gameObject().getComponent<plat::SpriteRenderer>();
    if (plat::SpriteRenderer* r = sr.get()) {
        originSortLayer = r->sortingLayerName();
    }
    // The play position takes over the rest depth, so the move up changes only x and y.
    playLocPosition.z = originLocPos().z;
}

void ItemJoyStick::activate() {
    if (!isInited) {
        return;
    }
    isPlayable = true;
    bringToPlayablePosition();
}

void ItemJoyStick::deactivate() {
    if (!isInited) {
        return;
    }
    isPlayable = false;
    bringToOriginPosition();
}

void ItemJoyStick::bringToPlayablePosition() {
    bringToFront(sr.get());
    plat::TweenManager& tweens = engine().tweens();
    plat::GameObject& go = gameObject();
    tweens.killTweensOf(go);
    plat::Handle<ItemJoyStick> self(this);
    tweens.moveLocal(go, playLocPosition, TO_PLAY_DURATION).onComplete([self] {
        if (ItemJoyStick* j = self.get()) {
            j->OnJumpToPlayablePos.invoke(true);
        }
    });
    tweens.rotateLocal(go, playRotation, TO_PLAY_DURATION);
    tweens.scale(go, playScale, TO_PLAY_DURATION).setEase(plat::Ease::OutBack, PLAY_SCALE_OVERSHOOT);
    showOutsideClicker(true);
    // Set as the move starts, so a press during the 1.5 seconds of travel already counts as a
    // touch.
    isOnTop = true;
}

void ItemJoyStick::bringToOriginPosition() {
    if (sr) {
        bringToDefLayer(sr.get(), originSortLayer);
    }
    // Sent before the way back begins, whereas true is sent only when the way up has ended.
    OnJumpToPlayablePos.invoke(false);
    plat::TweenManager& tweens = engine().tweens();
    plat::GameObject& go = gameObject();
    tweens.killTweensOf(go);
    tweens.moveLocal(go, originLocPos(), TO_ORIGIN_DURATION);
    tweens.rotateLocal(go, originLocRotationEuler(), TO_ORIGIN_DURATION);
    // The rest scale supplies x and y only; z keeps its current value.
    tweens.scale(go, glm::vec3(originScale(), transform().localScale().z), TO_ORIGIN_DURATION);
    showOutsideClicker(false);
    isOnTop = false;
}

void ItemJoyStick::touchDown() {
    ItemInter::touchDown();
    if (!isPlayable) {
        return;
    }
    // Still playable but back at rest: this press only brings the joystick up and is not reported
    // as a touch.
    if (!isOnTop) {
        bringToPlayablePosition();
        return;
    }
    OnTouched.invoke();
    pushDown();
}

void ItemJoyStick::pushDown() {
    // A press within the 0.3 seconds of the last punch would otherwise start from a displaced
    // spot, and the offsets could add up.
    transform().setLocalPosition(playLocPosition);
    engine().tweens().punchPosition(gameObject(), {0.0f, -PUSH_DEPTH, 0.0f}, PUSH_DURATION, 1, 0.0f);
}

void ItemJoyStick::showOutsideClicker(bool show) {
    if (plat::GameObject* clicker = outsideClicker.get()) {
        clicker->setActive(show);
    }
}

} // namespace game
