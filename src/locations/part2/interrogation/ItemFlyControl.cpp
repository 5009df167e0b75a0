/*
 * Swaps the animated fly for the still sprite when it is collected, killing the tweens on the
 * animated object before it is deactivated.
 */
#include "locations/part2/interrogation/ItemFlyControl.h"

#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemFlyControl::flyCollected() {
    setSpriteShown(fly, true);
    if (plat::SkeletonAnimation* a = flyAnim.get()) {
        engine().tweens().killTweensOf(a->gameObject());
        a->gameObject().setActive(false);
    }
}

} // namespace game
