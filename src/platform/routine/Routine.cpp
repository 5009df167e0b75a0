/*
 * Connects a coroutine to the scheduler that runs it. Each co_await becomes an awaiter that stores
 * its wait in the routine's state and asks the scheduler whether it is already over.
 */
#include "platform/routine/Routine.h"

#include "platform/log/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"

#include <exception>

namespace plat {

bool RoutineHandle::isRunning() const {
    // A weak reference, so a handle may outlive the routine's state.
    auto s = state_.lock();
    return s && !s->done;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) {
            handle_.destroy();
        }
        // Taking the handle out of o leaves one owner, so the frame is destroyed once.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

namespace detail {

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error("ROUTINE", "a routine failed: {}", e.what());
    } catch (...) {
        Log::error("ROUTINE", "a routine failed with an unknown exception");
    }
    // The exception ends here; the flag tells the scheduler to fail the waiting routines as well.
    if (state) {
        state->failed = true;
    }
}

RoutineAwaiter<RoutineHandle> RoutinePromise::await_transform(Routine r) {
    RoutineHandle child;
    if (state && state->owner) {
        // The child runs its first step inside this call. If it is refused, the empty handle
        // counts as a finished wait.
        child = state->scheduler->start(*state->owner, std::move(r));
    }
    return {this, child.state()};
}

template <class W>
bool RoutineAwaiter<W>::await_ready() {
    RoutineState& s = *promise->state;
    s.wait = std::move(wait);
    if (s.scheduler->waitOver(s, true)) {
        s.wait = std::monostate{};
        return true;
    }
    s.scheduler->beginWait(s);
    return false;
}

// await_ready is defined in this file, so every awaited type needs its instantiation here.
template struct RoutineAwaiter<NextFrame>;
template struct RoutineAwaiter<WaitForSeconds>;
template struct RoutineAwaiter<WaitForSecondsRealtime>;
template struct RoutineAwaiter<WaitUntil>;
template struct RoutineAwaiter<WaitWhile>;
template struct RoutineAwaiter<KeepWaiting>;
template struct RoutineAwaiter<RoutineHandle>;

} // namespace detail
} // namespace plat
