#pragma once

#include "platform/routine/Routine.h"

#include <functional>

namespace game {

// Waits while the predicate holds, but no longer than delayTime seconds of game time; without a
// predicate it ends at once.
class WaitForMinOfSecondsOrWhile : public plat::KeepWaiting {
public:
    WaitForMinOfSecondsOrWhile(float seconds, std::function<bool()> predicate);

    bool keepWaiting() override;
    void Reset() {}

    float delayTime;
    float startTime;
    std::function<bool()> predicate;
};

} // namespace game
