/*
 * Keeps a routine waiting until delayTime has passed since construction and the predicate no
 * longer holds.
 */
#include "core/util/WaitForMaxOfSecondsOrWhile.h"

#include "platform/scene/Engine.h"

namespace game {

WaitForMaxOfSecondsOrWhile::WaitForMaxOfSecondsOrWhile(float seconds, std::function<bool()> predicate)
    : delayTime(seconds), startTime(static_cast<float>(plat::Engine::current().time().time())),
      predicate(std::move(predicate)) {}

bool WaitForMaxOfSecondsOrWhile::keepWaiting() {
    const float elapsed = static_cast<float>(plat::Engine::current().time().time()) - startTime;
    // The predicate isn't called during the delay; an empty one ends the wait right after it.
    if (elapsed < delayTime) {
        return true;
    }
    return predicate && predicate();
}

} // namespace game
