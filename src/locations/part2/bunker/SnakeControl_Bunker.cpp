/*
 * Keeps the snake hidden from the start until Scale() is called, which then grows it from nothing
 * to its origin scale at an even pace.
 */
#include "locations/part2/bunker/SnakeControl_Bunker.h"

#include "interaction/items/ItemDefClick.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void SnakeControl_Bunker::onStarted() {
    // Hidden in its basket until it grows out.
    if (ItemDefClick* s = _snake.get()) {
        s->gameObject().setActive(false);
    }
}

void SnakeControl_Bunker::Scale() {
    ItemDefClick* s = _snake.get();
    if (!s) {
        return;
    }
    s->gameObject().setActive(true);
    // Zeroed first, so the growth starts from nothing whatever scale the snake had.
    s->transform().setLocalScale(glm::vec3(0.0f));
    engine()
        .tweens()
        .scale(s->gameObject(), {s->originScale(), 0.0f}, GROW_DURATION)
        .setEase(plat::Ease::Linear);
}

} // namespace game
