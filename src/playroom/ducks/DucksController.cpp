/*
 * Keeps rounds of ducks going in one routine until it is stopped, and tells the game which ducks
 * can be hit. StartShow goes through StopShow, so a second call replaces the running routine
 * instead of adding another. ShowRoutine reorders the same vector of handles that the other
 * methods walk, and a handle that yields null is skipped.
 */
#include "playroom/ducks/DucksController.h"

#include "core/util/Extensions.h"
#include "platform/scene/Engine.h"
#include "playroom/ducks/Duck.h"

#include <algorithm>

namespace game::PlayRoom::Games::DuckGame {

void DucksController::Initialize() {
    allShootableDucks.clear();
    for (const auto& h : ducks) {
        if (Duck* d = h.get()) {
            d->Initialize();
        }
    }
}

void DucksController::StartShow() {
    StopShow();
    _ducksAnimation = startRoutine(ShowRoutine());
}

void DucksController::StopShow() {
    if (_ducksAnimation.isRunning()) {
        stopRoutine(_ducksAnimation);
    }
    _ducksAnimation = {};
    for (const auto& h : ducks) {
        if (Duck* d = h.get()) {
            d->Hide();
        }
    }
}

// The result is this object's own buffer, so the next call overwrites what an earlier caller still
// holds.
const std::vector<Duck*>& DucksController::GetShootableDucks() {
    allShootableDucks.clear();
    for (const auto& h : ducks) {
        if (Duck* d = h.get(); d && d->IsShootable()) {
            allShootableDucks.push_back(d);
        }
    }
    return allShootableDucks;
}

plat::Routine DucksController::ShowRoutine() {
    plat::Random& random = engine().random();
    while (true) {
        Extensions::Shuffle(ducks);
        const float showTime = random.range(MIN_SHOW_TIME, MAX_SHOW_TIME);
        float longestDelay = 0.0f;
        const int shown = std::min(DucksShowCount, static_cast<int>(ducks.size()));
        for (int i = 0; i < shown; ++i) {
            const float delay = random.range(0.0f, DucksShowMaxDelay);
            longestDelay = std::max(longestDelay, delay);
            if (Duck* d = ducks[static_cast<std::size_t>(i)].get()) {
                d->Show(showTime, delay);
            }
        }
        // The latest duck needs its full time: 1.5 s with delays of 0.05, 0.2 and 0.1 waits 1.7 s.
        co_await plat::WaitForSeconds{showTime + longestDelay};
        co_await plat::WaitForSeconds{ROUND_PAUSE};
        OnDucksShowingAnimationRoundRestarted.invoke();
    }
}

} // namespace game::PlayRoom::Games::DuckGame
