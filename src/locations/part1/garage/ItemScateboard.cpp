/*
 * Rolls the skateboard away on a left swipe and then frees the ball. Interaction is switched off
 * as the roll starts, so a second swipe can't restart it.
 */
#include "locations/part1/garage/ItemScateboard.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemScateboard::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void ItemScateboard::swiped(SwipeDirection dir) {
    if (dir != SwipeDirection::left) {
        return;
    }
    SoundManager::shared().PlaySound(audioSource_.get(), rollSound, false, 0.0f);
    enableInteraction(false);
    // The callback copies the ball's handle and so needs nothing from the skateboard when the
    // one-second move ends.
    plat::Handle<ItemDefClick> freed = ball;
    engine().tweens().moveLocalX(gameObject(), destPosX, 1.0f).onComplete([freed] {
        if (ItemDefClick* b = freed.get()) {
            b->enableInteraction(true);
        }
    });
}

} // namespace game
