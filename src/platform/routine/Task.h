#pragma once

#include "platform/routine/TaskQueue.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace plat {

class Component;

namespace detail {

// Logs a failure that nobody read (defined in Task.cpp).
void reportUnobservedTaskFailure(const std::exception_ptr& e);
TaskQueue* currentTaskQueue();

struct Continuation {
    std::coroutine_handle<> handle;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
};

struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    mutable bool observed = false;
    std::vector<Continuation> continuations;
    std::vector<std::function<void()>> callbacks;

    ~TaskStateBase() {
        if (error && !observed) {
            reportUnobservedTaskFailure(error);
        }
    }
    void complete() {
        done = true;
        TaskQueue* q = currentTaskQueue();
        for (auto& c : continuations) {
            if (q) {
                q->unpark(c.handle);
                q->post(c.handle, c.owner, c.hasOwner);
            } else {
                c.handle.resume(); // no engine running: nothing else would resume it
            }
        }
        continuations.clear();
        auto cbs = std::move(callbacks);
        for (auto& cb : cbs) {
            cb();
        }
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Whatever coroutine awaits a task may be tied to a component's lifetime through its promise.
struct LifetimeBound {
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
};

} // namespace detail

// Awaited inside a Task body: from here on, the task's continuations only run while the
// component exists; when it is gone the coroutine is dropped instead of resumed.
struct TieTo {
    const Component& owner;
};

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase : LifetimeBound {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        state->error = std::current_exception();
        state->complete();
    }
    auto await_transform(TieTo t);
    template <class A>
    A&& await_transform(A&& a) noexcept {
        return std::forward<A>(a);
    }
    ~TaskPromiseBase() {
        // A frame dropped before it finished (its owner went away) leaves the task incomplete.
    }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
        this->state->complete();
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { this->state->complete(); }
};

} // namespace detail

// Asynchronous work that completes later (a load, a web request). Starts at once when called;
// awaiting a finished task continues at once, otherwise the awaiter resumes on the main thread in
// the frame's update phase. A failure reaches the awaiter as an exception; a failure that nobody
// reads is logged.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

    bool isValid() const { return state_ != nullptr; }
    bool isDone() const { return state_ && state_->done; }
    bool isFaulted() const { return state_ && state_->done && state_->error; }
    std::exception_ptr error() const {
        if (state_) {
            state_->observed = true;
            return state_->error;
        }
        return {};
    }
    // Rethrows the failure; only valid once done.
    decltype(auto) result() const {
        state_->observed = true;
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *state_->value;
        }
    }
    // Runs fn (on the main thread) once the task is done; at once when it already is.
    void then(std::function<void()> fn) const {
        if (state_->done) {
            fn();
        } else {
            state_->callbacks.push_back(std::move(fn));
        }
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        detail::Continuation c{h, {}, false};
        if constexpr (std::is_base_of_v<detail::LifetimeBound, P>) {
            c.owner = h.promise().owner;
            c.hasOwner = h.promise().hasOwner;
        }
        if (TaskQueue* q = detail::currentTaskQueue()) {
            q->park(h);
        }
        state_->continuations.push_back(std::move(c));
    }
    decltype(auto) await_resume() const {
        if (!state_) {
            throw std::logic_error("awaited an empty task");
        }
        return result();
    }

    const std::shared_ptr<detail::TaskState<T>>& state() const { return state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// The producer side of a task completed by callbacks (the asset store, the web layer).
template <class T = void>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> task() const { return Task<T>(state_); }
    bool isDone() const { return state_->done; }
    template <class U = T>
    requires(!std::is_void_v<U>) void setResult(U v) const {
        if (state_->done) {
            return;
        }
        state_->value.emplace(std::move(v));
        state_->complete();
    }
    template <class U = T>
    requires std::is_void_v<U>
    void setResult() const {
        if (!state_->done) {
            state_->complete();
        }
    }
    void setException(std::exception_ptr e) const {
        if (state_->done) {
            return;
        }
        state_->error = std::move(e);
        state_->complete();
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> detail::TaskPromise<void>::get_return_object() {
    return Task<void>(this->state);
}

// Completes after the given real milliseconds (checked once per frame).
Task<void> delayMs(int milliseconds);
template <class T>
Task<T> fromResult(T value) {
    TaskSource<T> s;
    s.setResult(std::move(value));
    return s.task();
}

// An awaitable condition made from a predicate: tested once per frame in the update phase from
// the moment it is made, satisfied from the first frame on which the predicate holds, and then
// for good.
class Condition {
public:
    Condition() = default;
    explicit Condition(std::function<bool()> predicate);
    static Condition satisfied();
    bool isSatisfied() const { return !source_ || source_->isDone(); }
    bool isDone() const { return isSatisfied(); }
    bool await_ready() const noexcept { return isSatisfied(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        source_->task().await_suspend(h);
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskSource<void>> source_;
};

} // namespace plat

#include "platform/routine/TaskTie.h"
