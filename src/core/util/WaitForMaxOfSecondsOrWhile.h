#pragma once

#include "platform/routine/Routine.h"

#include <functional>

namespace game {

// Waits at least delayTime seconds of game time, then for as long as the predicate holds.
class WaitForMaxOfSecondsOrWhile : public plat::KeepWaiting {
public:
    WaitForMaxOfSecondsOrWhile(float seconds, std::function<bool()> predicate);

    bool keepWaiting() override;
    void Reset() {}

    float delayTime;
    float startTime;
    std::function<bool()> predicate;
};

} // namespace game
