/*
 * Hides the mouse and its pickup at the start, then lets the placed cheese start a looping run to
 * mouseTargetPos. The end of that run swaps in the idle clip and opens the pickup for touch.
 * Collecting it shows the pickup's own sprite and hides the animated mouse.
 */
#include "locations/part2/mental_hospital/MouseControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MouseControl::onStarted() {
    setShown(mouseAnim, false);
    setShown(mouseFind, false);
}

void MouseControl::cheesePlaced() {
    plat::SkeletonAnimation* mouse = mouseAnim.get();
    if (!mouse) {
        return;
    }
    mouse->gameObject().setActive(true);
    mouse->setAnimation(0, RUN_ANIM, true);
    // The run outlasts this call, so its callback holds a handle and does nothing if the component
    // is gone by then.
    plat::Handle<MouseControl> self(this);
    engine()
        .tweens()
        .moveLocal(mouse->gameObject(), glm::vec3(mouseTargetPos, 0.0f), RUN_DURATION)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (!self) {
                return;
            }
            playClip(self->mouseAnim, IDLE_ANIM, true);
            setShown(self->mouseFind, true);
            setSpriteShown(self->mouseFind, false); // the mouse itself is what the player sees
            if (ItemDefClick* find = self->mouseFind.get()) {
                find->enableInteraction(true);
            }
        });
}

void MouseControl::mouseCollected() {
    setSpriteShown(mouseFind, true);
    setShown(mouseAnim, false);
}

} // namespace game
