/*
 * Drives asynchronous work on the main thread. update() runs due timers, posted functions and
 * polls before it resumes coroutines, so a task completed by one of those continues in the same
 * frame. Completing a task moves its coroutine from parked_ to resumes_, and the destructor
 * destroys the frames left in either.
 */
#include "platform/routine/TaskQueue.h"

#include "platform/scene/Engine.h"

namespace plat {

TaskQueue::~TaskQueue() {
    // Frames still waiting to be resumed, or waiting on a task that never completed, are dropped
    // with the engine.
    for (auto& r : resumes_) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
    resumes_.clear();
    // Destroying a frame runs destructors that may change parked_, so each address is erased first
    // and the loop starts again from begin().
    while (!parked_.empty()) {
        void* address = *parked_.begin();
        parked_.erase(parked_.begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
}

void TaskQueue::park(std::coroutine_handle<> h) {
    parked_.insert(h.address());
}

void TaskQueue::unpark(std::coroutine_handle<> h) {
    parked_.erase(h.address());
}

void TaskQueue::post(std::coroutine_handle<> h, std::weak_ptr<const void> owner, bool hasOwner) {
    resumes_.push_back({h, std::move(owner), hasOwner});
}

void TaskQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(fn));
}

void TaskQueue::addTimer(double unscaledDue, std::function<void()> fn) {
    timers_.push_back({unscaledDue, std::move(fn)});
}

void TaskQueue::addPoll(std::function<bool()> poll) {
    polls_.push_back(std::move(poll));
}

std::size_t TaskQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return resumes_.size() + posted_.size() + timers_.size() + polls_.size();
}

void TaskQueue::update() {
    const double now = engine_.time().unscaledTime();
    // Timers due now.
    std::vector<std::function<void()>> due;
    // Due callbacks are collected before they run, because one that adds a timer would invalidate
    // the iterator. Such a timer waits for the next update.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->fn));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) {
        fn();
    }
    // Results handed over by worker threads.
    std::vector<std::function<void()>> posted;
    {
        // Locked for the swap only, so a posted function can itself call post() without deadlock.
        std::lock_guard lock(mutex_);
        posted.swap(posted_);
    }
    for (auto& fn : posted) {
        fn();
    }
    // Polled conditions, each once.
    auto polls = std::move(polls_);
    polls_.clear();
    std::vector<std::function<bool()>> keep;
    for (auto& p : polls) {
        if (!p()) {
            keep.push_back(std::move(p));
        }
    }
    // polls_ now holds only what the predicates added while running; these are first tested in the
    // next update.
    keep.insert(keep.end(), std::make_move_iterator(polls_.begin()), std::make_move_iterator(polls_.end()));
    polls_ = std::move(keep);
    // Continuations, including those that the continuations above made ready.
    for (int guard = 0; guard < 10000 && !resumes_.empty(); ++guard) {
        auto batch = std::move(resumes_);
        resumes_.clear();
        for (auto& r : batch) {
            if (r.hasOwner && r.owner.expired()) {
                r.handle.destroy();
                continue;
            }
            r.handle.resume();
        }
    }
}

} // namespace plat
