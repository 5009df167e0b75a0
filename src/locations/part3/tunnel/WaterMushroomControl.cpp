/*
 * Lets the stream in once its stone has moved: the water stretches to its target height at an even
 * pace, and the mushrooms become clickable when it gets there.
 */
#include "locations/part3/tunnel/WaterMushroomControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void WaterMushroomControl::OnRockMoved() {
    SoundManager::PlaySound(waterSound, 1.0f);
    plat::GameObject* w = water.get();
    // Without a water object the sound still plays, but the mushrooms stay as they are.
    if (!w) {
        return;
    }
    engine()
        .tweens()
        .scaleY(*w, waterTargetScale, RISE_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([m = mushrooms] {
            if (ItemDefClick* item = m.get()) {
                item->enableInteraction(true);
            }
        });
}

} // namespace game
