/*
 * Slides a board between its starting place and leftPos, switching the hidden item's touches as
 * the slide begins.
 */
#include "locations/part2/laboratory/ItemBorder.h"

#include "interaction/items/ItemInter.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemBorder::onStarted() {
    // Saved once only: when the regular start follows an early swipe, the board may already have
    // left its origin.
    if (!started_) {
        originPos_ = glm::vec2(transform().localPosition());
        started_ = true;
    }
}

void ItemBorder::slideTo(glm::vec2 to, bool aside) {
    onStarted(); // a swipe may come before the board's first frame
    isOnLeft_ = aside;
    engine().tweens().moveLocal(gameObject(), {to, 0.0f}, dur).setEase(plat::Ease::Linear);
    if (ItemInter* item = hiddenItem.get()) {
        item->enableInteraction(aside);
    }
}

void ItemBorder::moveToLeft() {
    slideTo(leftPos, true);
}

void ItemBorder::moveToOrigin() {
    slideTo(originPos_, false);
}

} // namespace game
