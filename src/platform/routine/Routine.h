#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace plat {

class Component;
struct RoutineState;

// Waits a routine can yield with co_await.
struct NextFrame {};
// Scaled seconds: resumes in the first frame in which the scaled time elapsed since the yield is
// at least the given seconds (never in the frame of the yield).
struct WaitForSeconds {
    float seconds;
};
// The same on the unscaled clock.
struct WaitForSecondsRealtime {
    float seconds;
};
// Tested at the yield (going on at once when it already holds) and then once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// Base of custom wait instructions, polled at the yield and then once per frame.
class KeepWaiting {
public:
    virtual ~KeepWaiting() = default;
    virtual bool keepWaiting() = 0;
};

class Routine;

// A started routine. Reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
using RoutineWait = std::variant<std::monostate, NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil,
                                 WaitWhile, std::shared_ptr<KeepWaiting>, std::weak_ptr<RoutineState>>;

struct RoutinePromise;
} // namespace detail

// A step-wise routine: a coroutine owned by the component that starts it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {

template <class W>
struct RoutineAwaiter {
    RoutinePromise* promise;
    RoutineWait wait;
    bool await_ready();
    void await_suspend(std::coroutine_handle<>) {}
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    RoutineState* state = nullptr; // set when the routine is started
    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();

    RoutineAwaiter<NextFrame> await_transform(NextFrame w) { return {this, w}; }
    RoutineAwaiter<WaitForSeconds> await_transform(WaitForSeconds w) { return {this, w}; }
    RoutineAwaiter<WaitForSecondsRealtime> await_transform(WaitForSecondsRealtime w) { return {this, w}; }
    RoutineAwaiter<WaitUntil> await_transform(WaitUntil w) { return {this, std::move(w)}; }
    RoutineAwaiter<WaitWhile> await_transform(WaitWhile w) { return {this, std::move(w)}; }
    RoutineAwaiter<KeepWaiting> await_transform(std::shared_ptr<KeepWaiting> w) {
        return {this, std::move(w)};
    }
    template <class K>
    requires std::is_base_of_v<KeepWaiting, K> RoutineAwaiter<KeepWaiting> await_transform(K w) {
        return {this, std::shared_ptr<KeepWaiting>(std::make_shared<K>(std::move(w)))};
    }
    // Another routine: a started one, or a routine object that is started here with the same owner.
    RoutineAwaiter<RoutineHandle> await_transform(RoutineHandle h) { return {this, h.state()}; }
    RoutineAwaiter<RoutineHandle> await_transform(Routine r);
    // Anything with isDone() (tasks, tweens' completion probes) is waited for once per frame.
    template <class T>
    requires requires(const T& t) {
        { t.isDone() } -> std::convertible_to<bool>;
    }
    RoutineAwaiter<WaitUntil> await_transform(T t) {
        return {this, WaitUntil{[t = std::move(t)] { return static_cast<bool>(t.isDone()); }}};
    }
};

} // namespace detail
} // namespace plat
