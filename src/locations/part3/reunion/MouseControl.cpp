/*
 * Reacts to finished drags, swipes and clip events to run a chain of three toys: placing the
 * shovel starts the dig, the end of the dig offers the bone, and placing the bone calms the dog
 * and shows the mouse. The branch is a separate strand that merely sets a flag, which the mouse's
 * placing condition reads when it is dropped. The lambdas hold a handle to the component and test
 * it first, since the items they hang on may outlive it.
 */
#include "locations/part3/reunion/MouseControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "interaction/items/ItemClickPlayAnim.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonEvent.h"
#include "platform/anim/TrackEntry.h"

namespace game::Part_3::_13_Reunion {

// Hides what the player has not earned yet and hooks up the items. An unset handle skips its own
// block, so the rest still works.
void MouseControl::onStarted() {
    setShown(mouse, false);
    setShown(bone, false);
    plat::Handle<MouseControl> self(this);
    if (ItemDefDrag_2* m = mouse.get()) {
        // Asked when the mouse is dropped on its hole; with the branch still in place the drop is
        // refused.
        m->additionalConditionForPlacing.add([self] { return self && self->isBranchSwiped; });
    }
    if (plat::SkeletonAnimation* sk = shovel.get()) {
        sk->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent& e) {
            // The bone's slot is shown and hidden by events of their own: no dig in them.
            const bool slot =
                e.name == plat::SkeletonData::SHOW_EVENT || e.name == plat::SkeletonData::HIDE_EVENT;
            if (self && !slot) {
                SoundManager::PlaySound(self->shovelSound, 1.0f); // each stroke of the dig
            }
        });
    }
    if (ItemDraggedFromAnim* b = bone.get()) {
        b->OnTouchDown.add([self] {
            // While the bone is in the hand the shovel plays its clip without one, so that two
            // bones are never seen; a failed drop puts the bone back in the clip.
            if (self) {
                playClip(self->shovel, SHOVEL_IDLE_NO_BONE, true);
            }
        });
        b->OnTouchUp.add([self](bool placed) {
            if (self) {
                playClip(self->shovel, placed ? SHOVEL_IDLE_NO_BONE : SHOVEL_IDLE_BONE, true);
            }
        });
    }
}

// The flag stays set, so the branch may be swept aside long before the mouse appears.
void MouseControl::OnBranchSwiped() {
    playClip(branch, BRANCH_SWING, false);
    isBranchSwiped = true;
}

void MouseControl::OnShovelPlaced() {
    plat::SkeletonAnimation* sk = shovel.get();
    if (!sk) {
        return;
    }
    sk->gameObject().setActive(true);
    plat::Handle<MouseControl> self(this);
    // The reaction is registered before the clip starts. It swaps the dig for the looping idle and
    // shows the bone, which cannot be dragged before the dig is over.
    clips_.once(*sk, SHOVEL_DIG, [self] {
        if (self) {
            playClip(self->shovel, SHOVEL_IDLE_BONE, true);
            setShown(self->bone, true);
        }
    });
    sk->setAnimation(0, SHOVEL_DIG, false);
}

void MouseControl::OnBonePlaced() {
    if (ItemClickPlayAnim* d = dog.get()) {
        // Both names are set before Restart, so that the dog starts again with the eating idle.
        d->SetWrongAnimName(DOG_BONE_ANGRY);
        d->SetIdleName(DOG_BONE_IDLE);
        d->Restart();
    }
    setShown(mouse, true);
}

} // namespace game::Part_3::_13_Reunion
