/*
 * Chains the wax, the spoon and the stamp, with _canStamp as the gate between the two drags. The
 * spoon's finish runs PourWax, whose last step opens the gate; the stamp's finish runs PressStamp,
 * whose last step enables the letter. A missing spoon or wax picture shortens the chain but still
 * opens the gate.
 */
#include "locations/part3/secret_stairs/DungeonStampControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DungeonStampControl::onStarted() {
    plat::Handle<DungeonStampControl> self(this);
    if (ItemDefDrag_2* spoon = _spoon.get()) {
        spoon->actionFinishedCallback.add([self] {
            if (self) {
                self->PourWax();
            }
        });
    }
    if (ItemDefDrag_2* stamp = _stamp.get()) {
        stamp->additionalConditionForPlacing.add([self] { return self && self->_canStamp; });
        stamp->actionFinishedCallback.add([self] {
            if (self) {
                self->PressStamp();
            }
        });
    }
}

void DungeonStampControl::PourWax() {
    if (ItemDefDrag_2* spoon = _spoon.get()) {
        spoon->gameObject().setActive(false);
    }
    if (plat::SpriteRenderer* seal = _waxOnLetter.get()) {
        // Made transparent before it is activated, so the seal does not flash at full strength
        // ahead of its fade.
        seal->setColor(seal->color().withAlpha(0.0f));
        seal->gameObject().setActive(true);
        fade(*seal, 1.0f, WAX_POUR);
    }
    plat::Handle<DungeonStampControl> self(this);
    // Runs either when the wax has faded or directly when there is no wax to fade. With both
    // pictures present the stamp is allowed after 1.0 + 0.6 = 1.6 seconds, without the poured
    // spoon after 1.0.
    auto vanish = [self] {
        plat::SpriteRenderer* poured = self ? self->_swipedSpoon.get() : nullptr;
        if (!poured) {
            if (self) {
                self->_canStamp = true;
            }
            return;
        }
        self->engine()
            .tweens()
            .scale(poured->gameObject(), 0.0f, SPOON_VANISH)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (self) {
                    self->_canStamp = true;
                }
            });
    };
    if (plat::SpriteRenderer* wax = _waxInSpoon.get()) {
        fade(*wax, 0.0f, WAX_POUR).onComplete(vanish);
    } else {
        vanish();
    }
}

void DungeonStampControl::PressStamp() {
    plat::GameObject* stamp = _stampSwipable.get();
    plat::Handle<DungeonStampControl> self(this);
    auto letterReady = [self] {
        if (ItemDefClick* letter = self ? self->_letterClickCatcher.get() : nullptr) {
            letter->enableInteraction(true);
        }
    };
    // With no stamp to lift, the letter is enabled immediately rather than waiting on a tween.
    if (!stamp) {
        letterReady();
        return;
    }
    plat::Handle<plat::GameObject> s(stamp);
    // The letter becomes clickable 0.7 seconds after the press: 0.3 of rest, then 0.4 of lifting
    // to a fixed local position.
    engine().tweens().delayedCall(*stamp, STAMP_DELAY, [s, letterReady] {
        if (plat::GameObject* go = s.get()) {
            go->engine()
                .tweens()
                .moveLocal(*go, {STAMP_LIFTED_X, STAMP_LIFTED_Y, 0.0f}, STAMP_LIFT)
                .setEase(plat::Ease::Linear)
                .onComplete(letterReady);
        }
    });
}

} // namespace game
