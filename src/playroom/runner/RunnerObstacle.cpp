/*
 * Compares world x positions each frame; listeners hear the event while the object is still
 * active.
 */
#include "playroom/runner/RunnerObstacle.h"

namespace game::PlayRoom {

void RunnerObstacle::onFrame() {
    const plat::GameObject* mark = _disappearPosition.get();
    if (mark && transform().position().x < mark->transform().position().x) {
        OnDisappeared.invoke();
        gameObject().setActive(false);
    }
}

} // namespace game::PlayRoom
