/*
 * Lets a single bag fall and then frees the pouch. EnableInteractionForBags, called when the
 * feathers have dropped, opens both swipes; a finished swipe closes both and fires that bag's
 * trigger, and the animation's end event leads to OnBagAnimationComplete.
 */
#include "locations/part3/secret_stairs/DungeonBagsControl.h"

#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/anim/Animator.h"

namespace game {

void DungeonBagsControl::onStarted() {
    plat::Handle<DungeonBagsControl> self(this);
    if (ItemDefSwipe_2* green = _greenBag.get()) {
        green->actionFinishedCallback.add([self] {
            if (self) {
                self->BagSwiped(GREEN_BAG_TRIGGER);
            }
        });
    }
    if (ItemDefSwipe_2* red = _redBag.get()) {
        red->actionFinishedCallback.add([self] {
            if (self) {
                self->BagSwiped(RED_BAG_TRIGGER);
            }
        });
    }
}

void DungeonBagsControl::enableBags(bool enable) {
    for (ItemDefSwipe_2* bag : {_greenBag.get(), _redBag.get()}) {
        if (bag) {
            bag->enableInteraction(enable);
        }
    }
}

void DungeonBagsControl::EnableInteractionForBags() {
    enableBags(true);
}

void DungeonBagsControl::BagSwiped(std::string_view trigger) {
    // Disables the other bag along with the swiped one, so that a second trigger cannot follow the
    // first.
    enableBags(false);
    if (plat::Animator* animator = _bagsAnimator.get()) {
        animator->setTrigger(trigger);
    }
}

void DungeonBagsControl::OnBagAnimationComplete() {
    if (plat::Animator* animator = _bagsAnimator.get()) {
        // A disabled animator plays nothing more, so this has to wait for the end of the fall.
        animator->setEnabled(false);
    }
    if (ItemDefClick* pouch = FF_Bag.get()) {
        pouch->enableInteraction(true);
    }
}

} // namespace game
