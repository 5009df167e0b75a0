/*
 * Keeps the prize bear inactive until the duck game reports its win, then moves it from its hidden
 * spot to its place with a sound. The listener is set up at start, and the tween's completion
 * fixes the final position.
 */
#include "locations/part1/fest_city/BearControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part1/fest_city/DuckGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void BearControl::onStarted() {
    if (DuckGame* game = duckGame.get()) {
        plat::Handle<BearControl> self(this);
        game->OnGameFinished.addListener([self] {
            if (self) {
                self->OnGameFinished();
            }
        });
    }
    if (ItemDefClick* b = bear.get()) {
        b->gameObject().setActive(false);
    }
}

void BearControl::OnGameFinished() {
    ItemDefClick* b = bear.get();
    if (!b) {
        return;
    }
    plat::GameObject& go = b->gameObject();
    go.setActive(true);
    const float z = go.transform().localPosition().z;
    go.transform().setLocalPosition({hiddenPos, z});
    // One point serves as both controls: the hidden x with the final y. From (0, 0) to (4, 2) it
    // is the corner (0, 2).
    const glm::vec3 control{hiddenPos.x, originalPos.y, z};
    plat::Handle<ItemDefClick> bearRef(b);
    engine()
        .tweens()
        .pathLocal(go, {control, control, {originalPos, 0.0f}}, APPEAR_DURATION, plat::PathType::CubicBezier,
                   10)
        .setDelay(APPEAR_DELAY)
        .onComplete([bearRef] {
            // Runs 1.7 seconds later, after delay and flight, so the bear is looked up again
            // through its handle.
            if (ItemDefClick* placed = bearRef.get()) {
                placed->transform().setPosition(placed->originPos());
            }
        });
    SoundManager::shared().PlaySound(go.getComponent<plat::AudioSource>(), bearAppearSound, false, 0.0f);
}

} // namespace game
