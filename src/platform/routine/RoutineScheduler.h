#pragma once

#include "platform/routine/Routine.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace plat {

class Engine;
class Component;
class RoutineScheduler;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineScheduler* scheduler = nullptr;
    Routine::Handle handle;
    Component* owner = nullptr;
    std::weak_ptr<const void> ownerAlive;
    detail::RoutineWait wait;
    double waitStartScaled = 0.0;
    double waitStartUnscaled = 0.0;
    std::uint64_t waitFrame = 0;
    bool running = false; // inside a resume
    bool done = false;
    bool stopped = false;
    bool failed = false;
    std::vector<std::weak_ptr<RoutineState>> waiters; // routines waiting for this one
};

// Runs every routine once per frame after the components' onFrame, in the order they started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const RoutineHandle& h);
    void stopAll(const Component& owner);
    void update();
    std::size_t runningCount() const;

    // Internal: whether a wait is over now (for the check at the yield and the frame's pass).
    bool waitOver(RoutineState& s, bool atYield);
    void beginWait(RoutineState& s);

private:
    void resume(const std::shared_ptr<RoutineState>& s);
    void finish(RoutineState& s);
    void destroyFrame(RoutineState& s);

    Engine& engine_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Routines not yet done per owner, so stopping those of a component that has none (the
    // usual case when objects go) does not look through every routine.
    std::unordered_map<const Component*, int> liveByOwner_;
};

} // namespace plat
