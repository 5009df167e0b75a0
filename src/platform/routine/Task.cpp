/*
 * Ties tasks to the running engine: delays and polled conditions go into its TaskQueue, which
 * completes their TaskSource during a frame's update, and failures nobody observed end up in the
 * log.
 */
#include "platform/routine/Task.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace plat {

namespace detail {

void reportUnobservedTaskFailure(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::error("TASK", "a task failed and nobody read it: {}", ex.what());
    } catch (...) {
        Log::error("TASK", "a task failed with an unknown exception and nobody read it");
    }
}

TaskQueue* currentTaskQueue() {
    Engine* e = Engine::currentOrNull();
    // Null without an engine; complete() then resumes awaiters directly.
    return e ? &e->tasks() : nullptr;
}

} // namespace detail

Task<void> delayMs(int milliseconds) {
    TaskSource<void> source;
    Engine& e = Engine::current();
    // 1500 ms requested at time 10.0 falls due at 11.5.
    e.tasks().addTimer(e.time().unscaledTime() + milliseconds / 1000.0, [source] { source.setResult(); });
    return source.task();
}

Condition::Condition(std::function<bool()> predicate) : source_(std::make_shared<TaskSource<void>>()) {
    // Held weakly, so the poll does not keep the source alive and removes itself once the last
    // copy of the condition is gone.
    std::weak_ptr<TaskSource<void>> weak = source_;
    Engine::current().tasks().addPoll([weak, predicate = std::move(predicate)] {
        auto s = weak.lock();
        if (!s) {
            return true; // nobody holds the condition any more
        }
        if (predicate()) {
            s->setResult();
            return true;
        }
        return false;
    });
}

Condition Condition::satisfied() {
    return Condition();
}

} // namespace plat
