/*
 * Slides the flag to its target in local space, keeping its depth, and enables it for taking only
 * when the move ends. The callback holds a handle, so a flag destroyed on the way is skipped.
 */
#include "locations/part3/stone_house/StoneHouseFlagControl.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void StoneHouseFlagControl::OnButtonClicked() {
    ItemDefClick* flag = _flag.get();
    if (!flag) {
        return;
    }
    plat::Handle<ItemDefClick> f(flag);
    const float z = flag->transform().localPosition().z;
    engine()
        .tweens()
        .moveLocal(flag->gameObject(), {_targetPosition.x, _targetPosition.y, z}, RAISE)
        .onComplete([f] {
            if (ItemDefClick* raised = f.get()) {
                raised->enableInteraction(true);
            }
        });
}

} // namespace game
