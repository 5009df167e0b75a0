#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game::PlayRoom::Games::DuckGame {

class Duck;

// The rounds of the gallery: each round shuffles the ducks, pops the first three up at once (each
// a little late, by its own delay) for one shared show time, waits, and starts the next round.
class DucksController : public plat::Component {
public:
    static constexpr int DucksShowCount = 3;
    static constexpr float DucksShowMaxDelay = 0.2f;
    static constexpr float MIN_SHOW_TIME = 1.0f;
    static constexpr float MAX_SHOW_TIME = 2.0f;
    static constexpr float ROUND_PAUSE = 1.5f;

    std::vector<plat::Handle<Duck>> ducks;
    std::vector<Duck*> allShootableDucks; // refilled by GetShootableDucks
    plat::Action<> OnDucksShowingAnimationRoundRestarted;

    void Initialize();
    void StartShow();
    void StopShow();
    bool IsShowing() const { return _ducksAnimation.isRunning(); }
    const std::vector<Duck*>& GetShootableDucks();

private:
    plat::Routine ShowRoutine();
    plat::RoutineHandle _ducksAnimation;
};

} // namespace game::PlayRoom::Games::DuckGame
