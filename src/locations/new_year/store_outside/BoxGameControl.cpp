/*
 * Chains the boxes so that swiping one wakes the next and the last one sets the bear loose.
 * onStarted ties each box to its successor, OnBoxSwiped slides it away and passes control on when
 * the tween ends, and freeTheBear runs a shake, a move to the target and the swap for the
 * collectible. The callbacks hold handles and test them, since objects may be gone by the time
 * they run.
 */
#include "locations/new_year/store_outside/BoxGameControl.h"

#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneRefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BoxGameControl::onStarted() {
    finalSortingOrder = 40;
    plat::Handle<BoxGameControl> self(this);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ItemDefSwipe_2* b = items[i].get();
        if (!b) {
            continue;
        }
        plat::Handle<ItemDefSwipe_2> swiped(b);
        // The final box gets an empty handle, and that null is what later tells OnBoxSwiped the
        // stack is cleared.
        plat::Handle<ItemDefSwipe_2> next =
            i + 1 < items.size() ? items[i + 1] : plat::Handle<ItemDefSwipe_2>{};
        b->OnSwiped.add([self, swiped, next](SwipeDirection d) {
            if (self && swiped) {
                self->OnBoxSwiped(d, *swiped, next.get());
            }
        });
    }
}

void BoxGameControl::OnBoxSwiped(SwipeDirection direction, ItemDefSwipe_2& swiped, ItemDefSwipe_2* next) {
    auto& random = engine().random();
    const float x = random.range(upDownShiftMin.x, upDownShiftMax.x);
    const float y = random.range(upDownShiftMin.y, upDownShiftMax.y);
    if (direction != SwipeDirection::up && direction != SwipeDirection::down) {
        return;
    }
    // Counting up from 40 puts the second box at 41, so a later box is drawn over those that left
    // before it.
    if (auto* sr = swiped.gameObject().getComponent<plat::SpriteRenderer>()) {
        sr->setSortingOrder(finalSortingOrder++);
    }
    auto& tweens = engine().tweens();
    const glm::vec3 from = swiped.transform().localPosition();
    const float dy = direction == SwipeDirection::up ? y : -y;
    tweens.moveLocal(swiped.gameObject(), from + glm::vec3(x, dy, 0.0f), 0.7f);
    plat::Handle<BoxGameControl> self(this);
    plat::Handle<ItemDefSwipe_2> nextRef(next);
    // Taken now, because an empty nextRef at completion could also mean a next box destroyed
    // meanwhile, which must not free the bear.
    const bool last = next == nullptr;
    tweens.punchScale(swiped.gameObject(), glm::vec3(0.2f), 0.7f, 1, 1.0f).onComplete([self, nextRef, last] {
        if (!self) {
            return;
        }
        if (!last) {
            if (ItemDefSwipe_2* n = nextRef.get()) {
                n->enableInteraction(true);
            }
            return;
        }
        self->freeTheBear();
    });
}

void BoxGameControl::freeTheBear() {
    if (ClickCatcher* ground = boxGroundCollect.get()) {
        ground->enableInteraction(false);
    }
    plat::GameObject* bear = bearToMove.get();
    if (!bear) {
        setShown(bearCollect, true);
        return;
    }
    plat::Handle<BoxGameControl> self(this);
    engine().tweens().shakeRotation(*bear, 1.0f, {0.0f, 0.0f, 5.0f}, 10, 90.0f, true).onComplete([self] {
        if (!self) {
            return;
        }
        plat::GameObject* b = self->bearToMove.get();
        plat::GameObject* stack = self->box.get();
        plat::GameObject* target = self->bearTarget.get();
        if (!b) {
            return;
        }
        if (stack) {
            // The bear leaves the stack first, since as its child it would be hidden along with
            // it.
            b->transform().setParent(stack->transform().parent(), true);
            stack->setActive(false);
        }
        if (!target) {
            setShown(self->bearCollect, true);
            b->setActive(false);
            return;
        }
        auto& tweens = self->engine().tweens();
        // Scale and move share the 0.3 s delay and the 1 s length, so the move's completion at 1.3
        // s marks the end of both.
        tweens.scale(*b, target->transform().localScale(), 1.0f).setDelay(0.3f);
        tweens.moveLocal(*b, target->transform().localPosition(), 1.0f).setDelay(0.3f).onComplete([self] {
            if (!self) {
                return;
            }
            setShown(self->bearCollect, true);
            setShown(self->bearToMove, false);
        });
    });
}

} // namespace game
