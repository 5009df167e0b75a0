/*
 * Runs the fuelling of the car as one chain of tweens, each started by the completion of the one
 * before: pour, return of the can, shaking, drive away, pizza unlocked. If the can, or later the
 * car, is gone when its step comes, the chain ends there and the pizza stays locked. Callbacks
 * hold a handle to the component and test it before use.
 */
#include "locations/part3/reunion/PizzaControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game::Part_3::_13_Reunion {

void PizzaControl::onStarted() {
    plat::Handle<PizzaControl> self(this);
    if (ItemDefDrag_2* can = jerryCan.get()) {
        // The can is accepted only once the funnel is placed; a missing funnel or component also
        // refuses it.
        can->additionalConditionForPlacing.add([self] {
            ItemDefDrag_2* f = self ? self->funnel.get() : nullptr;
            return f && f->isPlaced();
        });
    }
}

void PizzaControl::OnJerryCanPlaced() {
    ItemDefDrag_2* can = jerryCan.get();
    if (!can) {
        return;
    }
    // Snaps the can to the start of the pour; the tween below then turns it from the x angle to
    // the y angle over 1.5 seconds at an even speed.
    can->transform().setLocalPosition(glm::vec3(pourPos, 0.0f));
    can->transform().setLocalEulerAngles({0.0f, 0.0f, startEndRotation.x});
    // Kept so that canBack can stop the sound when the turn ends, whatever the clip's length.
    pouring_ = SoundManager::PlaySound(pouringSound, 1.0f);
    plat::Handle<PizzaControl> self(this);
    engine()
        .tweens()
        .rotateLocal(can->gameObject(), {0.0f, 0.0f, startEndRotation.y}, POUR_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->canBack();
            }
        });
}

void PizzaControl::canBack() {
    // The sound is stopped before the can is checked, so it ends even if the can is gone.
    if (plat::AudioSource* s = pouring_.get()) {
        s->stop();
    }
    ItemDefDrag_2* can = jerryCan.get();
    if (!can) {
        return;
    }
    plat::TweenManager& tw = engine().tweens();
    plat::GameObject& go = can->gameObject();
    tw.moveLocal(go, can->originLocPos(), CAN_BACK_TIME);
    tw.rotateLocal(go, can->originLocRotationEuler(), CAN_BACK_TIME);
    plat::Handle<PizzaControl> self(this);
    // The move, the turn and the scaling last the same 0.3 seconds, so the end of this one stands
    // for all three.
    tw.scale(go, glm::vec3(can->originScale(), 0.0f), CAN_BACK_TIME).onComplete([self] {
        ItemDefDrag_2* c = self ? self->jerryCan.get() : nullptr;
        if (!c) {
            return;
        }
        // From now on a decoy: it may be dragged again and always goes back.
        c->ResetItem();
        c->MakeDecoy(true);
        c->disableInteractionAtFinish = false;
        c->enableInteraction(true);
        // The funnel leaves the tank just before the car begins to shake.
        setShown(self->finalFunnel, false);
        self->carStarts();
    });
}

void PizzaControl::carStarts() {
    plat::GameObject* c = car.get();
    if (!c) {
        return;
    }
    plat::Handle<PizzaControl> self(this);
    // Measured from where the car stands now, so the shake is relative to its place in the layout.
    const float up = c->transform().localPosition().y + carShakingValue;
    engine()
        .tweens()
        .moveLocalY(*c, up, carShakingTime)
        .setLoops(loopsCount, plat::LoopType::Yoyo)
        .onComplete([self] {
            plat::GameObject* cr = self ? self->car.get() : nullptr;
            if (!cr) {
                return;
            }
            SoundManager::PlaySound(self->carSound, 1.0f);
            self->engine()
                .tweens()
                .moveLocal(*cr, glm::vec3(self->carFinalPos, 0.0f), CAR_MOVE_TIME)
                .onComplete([self] {
                    // The pizza takes clicks only after the car has reached its final place and
                    // uncovered it.
                    if (ItemDefClick* p = self ? self->pizza.get() : nullptr) {
                        p->enableInteraction(true);
                    }
                });
        });
}

} // namespace game::Part_3::_13_Reunion
