/*
 * Ends a routine's wait at whichever comes first: delayTime passing since construction or the
 * predicate turning false.
 */
#include "core/util/WaitForMinOfSecondsOrWhile.h"

#include "platform/scene/Engine.h"

namespace game {

WaitForMinOfSecondsOrWhile::WaitForMinOfSecondsOrWhile(float seconds, std::function<bool()> predicate)
    : delayTime(seconds), startTime(static_cast<float>(plat::Engine::current().time().time())),
      predicate(std::move(predicate)) {}

bool WaitForMinOfSecondsOrWhile::keepWaiting() {
    const float elapsed = static_cast<float>(plat::Engine::current().time().time()) - startTime;
    // Time is checked first, so a predicate that still holds can't prolong the wait.
    if (elapsed >= delayTime) {
        return false;
    }
    return predicate && predicate();
}

} // namespace game
