/*
 * Switches the lamp's light on a click and slides the lamp between two ends on a swipe. Input is
 * off from the swipe until arrived(), which stores the new side and tells the listeners.
 */
#include "locations/prequel/library/LampPreqLibrary.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void LampPreqLibrary::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    // The starting position becomes the right end, matching isOnLeft_ being false at first.
    rightPos_ = transform().localPosition();
    isLightOn = false;
    showLight();
}

void LampPreqLibrary::showLight() {
    if (plat::GameObject* on = lightOn.get()) {
        on->setActive(isLightOn);
    }
    if (plat::GameObject* off = lightOff.get()) {
        off->setActive(!isLightOn);
    }
}

void LampPreqLibrary::clicked() {
    isLightOn = !isLightOn;
    showLight();
}

void LampPreqLibrary::swiped(SwipeDirection dir) {
    // A swipe counts only away from the present side: swiping right on the right end leaves both
    // flags false.
    const bool toRight = dir == SwipeDirection::right && isOnLeft_;
    const bool toLeft = dir == SwipeDirection::left && !isOnLeft_;
    if (!toRight && !toLeft) {
        return;
    }
    ItemDefSwipe_2::swiped(dir);
    enableInteraction(false);
    const glm::vec3 end = toRight ? rightPos_ : glm::vec3(targetPos, 0.0f);
    plat::Handle<LampPreqLibrary> self(this);
    engine()
        .tweens()
        .moveLocal(gameObject(), end, 1.0f)
        .setEase(plat::Ease::Linear)
        .onComplete([self, toLeft] {
            if (self) {
                self->arrived(toLeft);
            }
        });
}

void LampPreqLibrary::arrived(bool left) {
    isOnLeft_ = left;
    enableInteraction(true);
    // Invoked last, so a listener that calls isOnLeft() gets the new side.
    onLampSideChanged.invoke(isOnLeft_);
}

} // namespace game
