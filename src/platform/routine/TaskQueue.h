#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace plat {

class Engine;

// The main thread's queue of task continuations, real-time delays and polled conditions, run in
// the frame's update phase after the routines. post() may be called from any thread.
class TaskQueue {
public:
    explicit TaskQueue(Engine& engine) : engine_(engine) {}
    ~TaskQueue();

    // A coroutine to resume on the main thread; when the owner has gone by then, the coroutine
    // frame is destroyed instead.
    void post(std::coroutine_handle<> h, std::weak_ptr<const void> owner = {}, bool hasOwner = false);
    void post(std::function<void()> fn); // thread-safe
    // A coroutine suspended on a task that has not completed. Frames still parked when the queue
    // goes (their task never completed) are destroyed with it instead of leaking.
    void park(std::coroutine_handle<> h);
    void unpark(std::coroutine_handle<> h);
    void addTimer(double unscaledDue, std::function<void()> fn);
    void addPoll(std::function<bool()> poll); // polled each frame until it returns true
    void update();
    std::size_t pendingCount() const;

private:
    struct Resume {
        std::coroutine_handle<> handle;
        std::weak_ptr<const void> owner;
        bool hasOwner;
    };
    struct Timer {
        double due;
        std::function<void()> fn;
    };

    Engine& engine_;
    std::vector<Resume> resumes_;
    std::unordered_set<void*> parked_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<Timer> timers_;
    std::vector<std::function<bool()>> polls_;
};

} // namespace plat
