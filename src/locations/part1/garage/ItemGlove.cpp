/*
 * Makes the glove clickable straight away, then slides it to targetPos in local space over one
 * second.
 */
#include "locations/part1/garage/ItemGlove.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemGlove::activate() {
    enableInteraction(true);
    engine().tweens().moveLocal(gameObject(), targetPos, 1.0f);
}

} // namespace game
