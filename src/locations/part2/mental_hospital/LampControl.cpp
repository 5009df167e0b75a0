/*
 * Turns a count of left swipes into the lamp's height, with the chain's own interaction as the
 * gate: shut at setup, opened by cordFreed, and shut again at the full count, when the lamp itself
 * becomes clickable.
 */
#include "locations/part2/mental_hospital/LampControl.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Transform.h"

namespace game {

void LampControl::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    if (ItemDefClick* lamp = lampFind.get()) {
        originLampY_ = lamp->transform().localPosition().y;
    }
    enableInteraction(false);
}

void LampControl::cordFreed() {
    if (swipeCounter_ < SWIPE_COUNT) {
        enableInteraction(true);
    }
}

void LampControl::swiped(SwipeDirection dir) {
    ItemInter::swiped(dir);
    ItemDefClick* lamp = lampFind.get();
    if (dir != SwipeDirection::left || !lamp || swipeCounter_ >= SWIPE_COUNT) {
        return;
    }
    ++swipeCounter_;
    // Each step from the origin, so the last one lands exactly on finalLampY.
    const glm::vec3 p = lamp->transform().localPosition();
    // From an origin of 6 to a final y of 3, the three swipes land on 5, 4 and 3.
    const float y =
        originLampY_ + (finalLampY - originLampY_) * static_cast<float>(swipeCounter_) / SWIPE_COUNT;
    lamp->transform().setLocalPosition({p.x, y, 0.0f});
    enableInteraction(swipeCounter_ < SWIPE_COUNT);
    if (swipeCounter_ >= SWIPE_COUNT) {
        lamp->enableInteraction(true);
    }
}

} // namespace game
