/*
 * Pulls the key out in one routine while a second one blinks the two sparks beside it. They are
 * joined by isKeyMoving: pullKey raises it before starting blink, and blink runs until it falls.
 */
#include "locations/part3/battle/KeyControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void KeyControl::onStarted() {
    setShown(magnetElectricity_1, false);
    setShown(magnetElectricity_2, false);
    setShown(keyCollect, false);
    plat::Handle<KeyControl> self(this);
    if (ItemDefDrag_2* m = magnet.get()) {
        m->additionalConditionForPlacing.add([self] {
            // The magnet's condition answers false until the rock is placed, and also when the
            // rock is missing.
            ItemDefSwipe_2* r = self ? self->rock.get() : nullptr;
            return r && r->isPlaced();
        });
    }
}

void KeyControl::OnMagnetPlaced() {
    if (_pulled) {
        return;
    }
    _pulled = true;
    startRoutine(pullKey());
}

plat::Routine KeyControl::blink() {
    for (int step = 0; isKeyMoving; ++step) {
        // Even steps light the first spark and odd steps the second, 0.085 s each.
        const bool even = step % 2 == 0;
        setShown(magnetElectricity_1, even);
        setShown(magnetElectricity_2, !even);
        co_await plat::WaitForSeconds{BLINK};
    }
}

plat::Routine KeyControl::pullKey() {
    isKeyMoving = true;
    startRoutine(blink());
    auto& tweens = engine().tweens();
    plat::GameObject* key = keyInHole.get();
    ItemDefClick* collect = keyCollect.get();
    if (key) {
        const float z = key->transform().localEulerAngles().z;
        // This wobble has no end of its own and runs until killTweensOf below. A key at 30 degrees
        // swings between 30 and 35.
        tweens.rotateLocal(*key, {0.0f, 0.0f, z + WOBBLE_ANGLE}, BLINK).setLoops(-1, plat::LoopType::Yoyo);
        co_await tweens.moveLocal(*key, {keyMoveFromHolePos, 0.0f}, PULL_TIME).setEase(plat::Ease::Linear);
        if (auto* sr = key->getComponent<plat::SpriteRenderer>()) {
            sr->setSortingOrder(FLY_ORDER);
        }
        SoundManager::PlaySound(magnetKeyPick, 1.0f);
        if (collect) {
            // The scaling is not awaited: it runs alongside the flight for the same 0.18 s.
            tweens.scale(*key, collect->transform().localScale(), FLY_TIME).setEase(plat::Ease::Linear);
            co_await tweens.move(*key, collect->transform().position(), FLY_TIME).setEase(plat::Ease::Linear);
        }
    }
    // When blink wakes from its wait it finds this false and ends, so the sparks hidden here stay
    // hidden.
    isKeyMoving = false;
    setShown(magnetElectricity_1, false);
    setShown(magnetElectricity_2, false);
    if (key) {
        tweens.killTweensOf(*key);
        key->setActive(false);
    }
    if (collect) {
        collect->gameObject().setActive(true);
        collect->enableInteraction(true);
    }
}

} // namespace game
