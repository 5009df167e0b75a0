/*
 * Moves the rock between its start and a resting place on either side. Swipes and the idle timer
 * both lead to slideTo, which keeps the state at moving until the tween completes, so a swipe
 * during a slide starts nothing. The item underneath is enabled on arrival at a side and disabled
 * as soon as the rock sets off again.
 */
#include "locations/part1/old_man_yard/ItemRock.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemRock::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    state = MoveState::none;
    originPosX = transform().localPosition().x;
    // With a start at 3 and a deltaMove of 1, the rock rests at 2 or at 4.
    leftPos = originPosX - deltaMove;
    rightPos = originPosX + deltaMove;
    swipeDirection = {SwipeDirection::left, SwipeDirection::right};
    timer = 0.0f;
}

void ItemRock::swiped(SwipeDirection dir) {
    ItemDefSwipe_2::swiped(dir);
    if (dir == SwipeDirection::right) {
        movedRight();
    } else if (dir == SwipeDirection::left) {
        movedLeft();
    }
}

void ItemRock::enableUnder(bool on) {
    if (ItemInter* under = itemUnderRock.get()) {
        under->enableInteraction(on);
    }
}

void ItemRock::slideTo(float x, MoveState arrived) {
    state = MoveState::moving;
    enableUnder(false);
    plat::Handle<ItemRock> self(this);
    engine().tweens().moveLocalX(gameObject(), x, MOVE_DUR).onComplete([self, arrived] {
        if (!self) {
            return;
        }
        self->state = arrived;
        // Back at the start the item stays disabled, and the timer has nothing to measure.
        if (arrived != MoveState::none) {
            self->timer = 0.0f;
            self->enableUnder(true);
        }
    });
}

void ItemRock::movedLeft() {
    // From the right a swipe left goes only as far as the start; it takes another one to reach the
    // left side.
    if (state == MoveState::right) {
        moveToOrigin();
    } else if (state == MoveState::none) {
        slideTo(leftPos, MoveState::left);
    }
}

void ItemRock::movedRight() {
    if (state == MoveState::left) {
        moveToOrigin();
    } else if (state == MoveState::none) {
        slideTo(rightPos, MoveState::right);
    }
}

void ItemRock::moveToOrigin() {
    slideTo(originPosX, MoveState::none);
}

void ItemRock::onFrame() {
    // Once run out, the timer stands still until an arrival at a side or resetTime sets it back to
    // zero.
    if (timer >= IDLE_TIME) {
        return;
    }
    timer += engine().time().deltaTime();
    // The limit can also pass at the start or during a slide. Nothing moves then, and an arrival
    // at a side begins a fresh two seconds.
    if (timer >= IDLE_TIME && (state == MoveState::left || state == MoveState::right)) {
        moveToOrigin();
    }
}

} // namespace game
