/*
 * Runs a chain of drags in which each step opens the next. Once the basket bread is placed the
 * knife may be dropped, which plays the cutting animation; its end shows the slice. Once the slice
 * is placed the jam jar may be dropped, which fades the jam in and finally makes the findable jam
 * clickable. The order is kept by conditions added to the knife and the jar in onStarted.
 */
#include "locations/new_year/kitchen/BreadControl_Kitchen.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BreadControl_Kitchen::onStarted() {
    // The listeners sit on other objects, so they hold a handle instead of this and do nothing
    // once the component is gone.
    plat::Handle<BreadControl_Kitchen> self(this);
    if (ItemDefDrag_2* knife = _knife.get()) {
        // With no basket bread referenced this is false, so the knife cannot be placed.
        knife->additionalConditionForPlacing.add(
            [self] { return self && self->_basketBread && self->_basketBread->isPlaced(); });
        knife->actionFinishedCallback.add([self] {
            if (self) {
                self->knifeDropped();
            }
        });
    }
    if (ItemDefDrag_2* jam = _jam.get()) {
        jam->additionalConditionForPlacing.add(
            [self] { return self && self->_jamBread && self->_jamBread->isPlaced(); });
        // The jam inside the jar is a sprite of its own and has to be lifted to the top layer
        // along with the dragged jar.
        jam->onTouchedDown.add([self] {
            if (plat::SpriteRenderer* sr = self ? self->_jamInsideForLayer.get() : nullptr) {
                sr->setSortingLayerName("VeryTop");
                sr->setSortingOrder(40);
            }
        });
        jam->onMovedBackAfterOutsidePlaced.add([self] {
            if (plat::SpriteRenderer* sr = self ? self->_jamInsideForLayer.get() : nullptr) {
                // Fixed values, not ones remembered from the touch: if the sprite's resting layer
                // changes in the scene, change it here too.
                sr->setSortingLayerName("Layer_2");
                sr->setSortingOrder(1);
            }
        });
        jam->actionFinishedCallback.add([self] {
            if (self) {
                self->jamDropped();
            }
        });
    }
    if (plat::Animator* a = animator.get()) {
        // The cut counts as over when the animator enters any state but BreadCut. Entries while it
        // is disabled are ignored.
        a->onStateEntered.add([self](const std::string& state) {
            if (self && state != BREAD_CUT && self->animator && self->animator->enabled()) {
                self->BreadCutCompleted();
            }
        });
    }
}

void BreadControl_Kitchen::knifeDropped() {
    if (ItemDefDrag_2* bread = _basketBread.get()) {
        bread->gameObject().setActive(false);
    }
    if (plat::Animator* a = animator.get()) {
        // The animator has to be enabled for the cut to run and for the listener in onStarted to
        // accept its end.
        a->setEnabled(true);
        a->play(BREAD_CUT, 0.0f);
    }
}

void BreadControl_Kitchen::BreadCutCompleted() {
    if (plat::Animator* a = animator.get()) {
        // Switched off first, so later state entries cannot reveal the slice again.
        a->setEnabled(false);
    }
    if (ItemDefDrag_2* slice = _jamBread.get()) {
        slice->gameObject().setActive(true);
        slice->enableInteraction(true);
    }
}

void BreadControl_Kitchen::jamDropped() {
    plat::SpriteRenderer* first = _jamOnBread.get();
    plat::SpriteRenderer* second = _jamOnBread_1.get();
    if (!first || !second) {
        return;
    }
    for (plat::SpriteRenderer* sr : {first, second}) {
        // Made transparent before being activated, so the jam does not show at full strength for a
        // moment.
        sr->setColor(plat::Color::white().withAlpha(0.0f));
        sr->gameObject().setActive(true);
    }
    if (plat::SpriteRenderer* inside = _jamInside.get()) {
        // Two seconds, to match the two layers on the bread, which fade in one after the other for
        // one second each.
        fade(*inside, 0.0f, 2.0f).setEase(plat::Ease::Linear);
    }
    plat::Handle<BreadControl_Kitchen> self(this);
    fade(*first, 1.0f, 1.0f).setEase(plat::Ease::Linear).onComplete([self] {
        // The handle is resolved again in each callback, as the component or the sprite may have
        // gone during the fade.
        BreadControl_Kitchen* c = self.get();
        plat::SpriteRenderer* layer = c ? c->_jamOnBread_1.get() : nullptr;
        if (!layer) {
            return;
        }
        fade(*layer, 1.0f, 1.0f).setEase(plat::Ease::Linear).onComplete([self] {
            BreadControl_Kitchen* k = self.get();
            if (!k) {
                return;
            }
            if (plat::SpriteRenderer* bottle = k->_jamBottle.get()) {
                auto& tweens = k->engine().tweens();
                tweens.moveLocal(bottle->gameObject(), {k->_posAfterAnim, 0.0f}, 0.4f)
                    .setEase(plat::Ease::Linear);
                tweens.rotateLocal(bottle->gameObject(), {0.0f, 0.0f, 0.0f}, 0.4f)
                    .setEase(plat::Ease::Linear);
            }
            // Clickable at once, about 2 s after the drop, while the bottle still has 0.4 s to
            // move and turn.
            if (ItemDefClick* jam = k->FF_Jam.get()) {
                jam->enableInteraction(true);
            }
        });
    });
}

} // namespace game
