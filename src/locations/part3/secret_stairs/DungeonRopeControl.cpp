/*
 * Starts from the knife's finished callback, drops the feathers with two tweens running side by
 * side, and then opens the bags through DungeonBagsControl.
 */
#include "locations/part3/secret_stairs/DungeonRopeControl.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/secret_stairs/DungeonBagsControl.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DungeonRopeControl::onStarted() {
    if (ItemDefDrag_2* knife = _knife.get()) {
        plat::Handle<DungeonRopeControl> self(this);
        knife->actionFinishedCallback.add([self] {
            if (self) {
                self->CutFeathers();
            }
        });
    }
}

void DungeonRopeControl::CutFeathers() {
    plat::SpriteRenderer* feathers = _feathers.get();
    if (!feathers) {
        return;
    }
    plat::TweenManager& tweens = engine().tweens();
    tweens.rotate(feathers->gameObject(), _feathersDropPosRotation, FEATHERS_TURN)
        .setEase(plat::Ease::Linear);
    plat::Handle<DungeonRopeControl> self(this);
    // The completion hangs on the move because it is the longer tween: the turn is over after 0.3
    // seconds, halfway through the 0.6 second fall.
    tweens.moveLocal(feathers->gameObject(), _feathersDropPos, FEATHERS_FALL)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (!self) {
                return;
            }
            if (plat::SpriteRenderer* f = self->_feathers.get()) {
                // Changed only after landing, so the feathers keep their sorting order while they
                // fall; the handles are looked up again because time has passed since the cut.
                f->setSortingOrder(FEATHERS_ORDER_BEHIND);
            }
            if (DungeonBagsControl* bags = self->_bagsControl.get()) {
                bags->EnableInteractionForBags();
            }
        });
}

} // namespace game
