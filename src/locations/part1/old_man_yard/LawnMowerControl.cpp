/*
 * Leads the mower from broken to running and through its two runs over the lawn. Each spare part
 * put in calls sparePartUsed, and the last one swaps the still picture for the skeleton, enables
 * the mower and starts its sounds. From then on the mower's swipedCallback drives lawnMowerSwiped:
 * first away to mowerLeftPos, then back to mowerOrPos. The flag isSwipedLeft tells the two runs
 * apart and also keeps waitForLoopSound from playing over a run.
 */
#include "locations/part1/old_man_yard/LawnMowerControl.h"

#include "core/run/Location.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/LocationSetSound.h"
#include "locations/part1/old_man_yard/BilliesYardSounds.h"
#include "locations/part1/old_man_yard/ItemLawnMower.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void LawnMowerControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    sparePartCounter = 0;
    if (ItemLawnMower* m = lawnMower.get()) {
        // The run back ends here, so the place is noted before a swipe can move the mower.
        mowerOrPos = m->transform().localPosition();
    }
    isSwipedLeft = false;
    enableInteraction(false);
    if (plat::GameObject* still = lawnMowerSr.get()) {
        still->setActive(true);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setEnabled(false);
    }
    if (ItemDefClick* w = watch.get()) {
        w->gameObject().setActive(false);
    }
    if (ItemLawnMower* m = lawnMower.get()) {
        plat::Handle<LawnMowerControl> self(this);
        m->swipedCallback.add([self](SwipeDirection dir) {
            if (self) {
                self->lawnMowerSwiped(dir);
            }
        });
    }
}

void LawnMowerControl::play(plat::AudioClipRef BilliesYardSounds::*clip, bool loop) {
    playLocationSetSound(location(), audioSource_.get(), clip, loop);
}

void LawnMowerControl::setClip(const char* clip) {
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, clip, true);
    }
}

void LawnMowerControl::enableMower(bool on) {
    if (ItemLawnMower* m = lawnMower.get()) {
        m->enableInteraction(on);
    }
}

void LawnMowerControl::sparePartUsed() {
    if (sparePartCounter >= sparePartCount) {
        return;
    }
    // With a count of 2 the first part makes 1 and returns, and the second makes 2 and goes on.
    // Later calls stop at the check above, so the mower starts only once.
    if (++sparePartCounter < sparePartCount) {
        return;
    }
    enableMower(true);
    if (plat::GameObject* still = lawnMowerSr.get()) {
        still->setActive(false);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setEnabled(true);
    }
    setClip(IDLE);
    startRoutine(waitForLoopSound());
}

plat::Routine LawnMowerControl::waitForLoopSound() {
    play(&BilliesYardSounds::lawnMowerSTART, false);
    const BilliesYardSounds* sounds =
        location() ? location()->GetLocationSounds<BilliesYardSounds>() : nullptr;
    // Waits as long as the start sound lasts, or half a second when there is no clip to measure.
    const float wait = sounds && sounds->lawnMowerSTART ? sounds->lawnMowerSTART->duration() : 0.5f;
    co_await plat::WaitForSeconds{wait};
    // A swipe during the wait has already put the move sound on this source. The loop must not
    // replace it; the end of that run starts the loop instead.
    if (!isSwipedLeft) {
        play(&BilliesYardSounds::lawnMowerIDLE, true);
    }
}

void LawnMowerControl::lawnMowerSwiped(SwipeDirection dir) {
    ItemLawnMower* mower = lawnMower.get();
    if (!mower) {
        return;
    }
    auto& tweens = engine().tweens();
    plat::Handle<LawnMowerControl> self(this);
    // Left and down count as the way out, and every other direction as the way back.
    const bool leftOrDown = dir == SwipeDirection::left || dir == SwipeDirection::down;
    if (leftOrDown && !isSwipedLeft) {
        isSwipedLeft = true;
        // Touches stay off during the run, so a second swipe cannot start a tween against this
        // one.
        enableMower(false);
        setClip(MOVE);
        tweens.moveLocal(mower->gameObject(), mowerLeftPos, MOWER_MOVE_DUR).onComplete([self] {
            if (!self) {
                return;
            }
            self->enableMower(true);
            // The watch is only shown here; the swipe back is what enables it.
            if (ItemDefClick* w = self->watch.get()) {
                w->gameObject().setActive(true);
            }
            self->play(&BilliesYardSounds::lawnMowerIDLE, true);
        });
        if (plat::GameObject* grass = grassMask.get()) {
            // Takes as long as the run, so the grass is gone just as the mower arrives.
            tweens.scaleY(*grass, 0.0f, MOWER_MOVE_DUR);
        }
        play(&BilliesYardSounds::lawnMowerMOVE, false);
    } else if (!leftOrDown && isSwipedLeft) {
        // Nothing enables the mower again after this and isSwipedLeft stays true, so the way back
        // is its last run.
        enableMower(false);
        setClip(MOVE);
        tweens.moveLocal(mower->gameObject(), mowerOrPos, MOWER_MOVE_DUR).onComplete([self] {
            if (self) {
                self->setClip(IDLE);
            }
        });
        play(&BilliesYardSounds::lawnMowerMOVE, false);
        if (ItemDefClick* w = watch.get()) {
            // The watch is enabled as the mower sets off, without waiting for it to arrive.
            w->enableInteraction(true);
        }
    }
}

} // namespace game
