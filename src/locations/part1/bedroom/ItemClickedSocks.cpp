/*
 * Holds back the base class's touch handling until one swipe, in whatever direction, has pushed
 * the socks to pointFinal. Before that swipe, clicks and releases are dropped; after it, they go
 * straight to the base class.
 */
#include "locations/part1/bedroom/ItemClickedSocks.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemClickedSocks::clicked() {
    if (isSwiped) {
        ItemDefClick::clicked();
    }
}

void ItemClickedSocks::touchUp(bool isDragged) {
    if (isSwiped) {
        ItemDefClick::touchUp(isDragged);
    }
}

void ItemClickedSocks::swiped(SwipeDirection dir) {
    if (isSwiped) {
        ItemDefClick::swiped(dir);
        return;
    }
    enableInteraction(false);
    // Set when the slide starts, not when it ends; until then the disabled interaction keeps
    // touches away.
    isSwiped = true;
    plat::Handle<ItemClickedSocks> self(this);
    engine().tweens().moveLocal(gameObject(), pointFinal, SLIDE_DURATION).onComplete([self] {
        if (ItemClickedSocks* s = self.get()) {
            s->enableInteraction(true);
        }
    });
    SoundManager::PlaySound(_swipe, 1.0f);
}

} // namespace game
