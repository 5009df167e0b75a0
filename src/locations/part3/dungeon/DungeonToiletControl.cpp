/*
 * Runs the toilet through callbacks and chained tweens. A finished swipe on the handle starts
 * flush, which can repeat; a finished plunger drag starts plunge, which disables the handle, pumps
 * the plunger and then calls pullTheRope. The rope becomes clickable at the very end of that
 * chain, so a link that stops early leaves it as it was. Callbacks hold a Handle to the control
 * and test it, since they can run after the control is gone.
 */
#include "locations/part3/dungeon/DungeonToiletControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

void DungeonToiletControl::onStarted() {
    plat::Handle<DungeonToiletControl> self(this);
    if (ItemDefSwipe_2* handle = _toiletHandle.get()) {
        handle->actionFinishedCallback.add([self] {
            if (self) {
                self->flush();
            }
        });
    }
    if (ItemDefDrag_2* plunger = _toiletPlumber.get()) {
        plunger->actionFinishedCallback.add([self] {
            if (self) {
                self->plunge();
            }
        });
    }
}

void DungeonToiletControl::flush() {
    ItemDefSwipe_2* handle = _toiletHandle.get();
    plat::SpriteRenderer* out = _dirtyWaterOut.get();
    if (!handle || !out) {
        return;
    }
    ++_flushes;
    // The handle stays hidden for the whole flush, so it cannot be swiped again until the fade
    // completes and shows it.
    handle->gameObject().setActive(false);
    if (plat::SpriteRenderer* pulled = _toiletHandlePulled.get()) {
        pulled->gameObject().setActive(true);
    }
    SoundManager::PlaySound(_toiletFlush, 1.0f);
    // An older tween still running on this sprite would fight the new fade over its alpha.
    engine().tweens().killTweensOf(*out);
    out->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
    out->gameObject().setActive(true);
    plat::Handle<DungeonToiletControl> self(this);
    // Two Yoyo loops take the alpha from 0 to 1 and back, so the flush lasts 2 * FLUSH_TIME = 2
    // seconds.
    fade(*out, 1.0f, FLUSH_TIME).setLoops(2, plat::LoopType::Yoyo).onComplete([self] {
        DungeonToiletControl* c = self.get();
        if (!c) {
            return;
        }
        if (ItemDefSwipe_2* h = c->_toiletHandle.get()) {
            h->gameObject().setActive(true);
        }
        if (plat::SpriteRenderer* pulled = c->_toiletHandlePulled.get()) {
            pulled->gameObject().setActive(false);
        }
    });
}

void DungeonToiletControl::plunge() {
    // Done before the plunger and rope are checked, so the handle is disabled even if one of those
    // is unset.
    if (ItemDefSwipe_2* handle = _toiletHandle.get()) {
        handle->disableInteractionAtFinish = true;
        handle->enableInteraction(false);
    }
    ItemDefDrag_2* plunger = _toiletPlumber.get();
    ItemDefClick* rope = FF_Rope.get();
    if (!plunger || !rope) {
        return;
    }
    auto& tweens = engine().tweens();
    const float steps = static_cast<float>(PLUNGE_STEPS);
    if (plat::SpriteRenderer* water = _dirtyWater.get()) {
        plat::GameObject& go = water->gameObject();
        tweens.moveLocalY(go, go.transform().localPosition().y + WATER_RISE, STEP_TIME)
            .setEase(plat::Ease::Linear)
            .setLoops(PLUNGE_STEPS, plat::LoopType::Yoyo);
        // Lasts 0.3 * 5 = 1.5 seconds, the same as the five plunger strokes, so the water is gone
        // as they end.
        fade(*water, 0.0f, STEP_TIME * steps).setEase(plat::Ease::Linear);
    }
    // Read before the tween moves the plunger: this world height is where pullTheRope later raises
    // both plunger and rope.
    const float startY = plunger->transform().position().y;
    // Shared ownership keeps the counter alive after this method returns, while the tween's
    // callback still counts with it.
    auto step = std::make_shared<int>(0);
    plat::Handle<DungeonToiletControl> self(this);
    plat::TweenRef dips = tweens.moveY(plunger->gameObject(), rope->transform().position().y, STEP_TIME);
    // The odd loop count matters: strokes 1, 3 and 5 end at the rope's height, so the plunger
    // finishes down there, ready to be pulled up with the rope.
    dips.setEase(plat::Ease::Linear).setLoops(PLUNGE_STEPS, plat::LoopType::Yoyo);
    dips.onStepComplete([self, step] {
        if (self && ++*step % 2 == 1) {
            SoundManager::PlaySound(self->_plunger, 1.0f); // at the ends of the 1st, 3rd and 5th
        }
    });
    dips.onComplete([self, startY] {
        if (self) {
            self->pullTheRope(startY);
        }
    });
}

void DungeonToiletControl::pullTheRope(float startY) {
    ItemDefDrag_2* plunger = _toiletPlumber.get();
    ItemDefClick* rope = FF_Rope.get();
    if (!plunger || !rope) {
        return;
    }
    auto& tweens = engine().tweens();
    tweens.moveY(rope->gameObject(), startY, PULL_TIME);
    plat::Handle<DungeonToiletControl> self(this);
    // Rope and plunger rise in the same time, so following the plunger's tween is enough to know
    // when both have arrived.
    tweens.moveY(plunger->gameObject(), startY, PULL_TIME).onComplete([self] {
        DungeonToiletControl* c = self.get();
        ItemDefDrag_2* p = c ? c->_toiletPlumber.get() : nullptr;
        if (!p) {
            return;
        }
        const glm::vec3 end(c->_toiletPlungerAnimCompletePos, 0.0f);
        c->engine().tweens().moveLocal(p->gameObject(), end, PUT_AWAY_TIME).onComplete([self] {
            if (ItemDefClick* r = self ? self->FF_Rope.get() : nullptr) {
                r->enableInteraction(true);
            }
        });
    });
}

} // namespace game
