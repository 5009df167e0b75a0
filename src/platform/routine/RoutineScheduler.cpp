/*
 * Runs routines step by step on the engine's frames. start runs the first step at once, and update
 * then polls each wait once per pass and resumes those that are over. finish is the common end for
 * completed, stopped and failed routines: it destroys the coroutine and wakes the routines waiting
 * for it. A state stays in the list, marked done, until update sweeps it out, and liveByOwner_
 * counts the ones not yet done for each owner.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace plat {

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_) {
        // Only the frames go; finish would resume waiting routines during the teardown.
        destroyFrame(*s);
    }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    auto h = routine.release();
    if (!h) {
        return {};
    }
    if (owner.isDestroyRequested() || !owner.gameObject().activeInHierarchy()) {
        Log::warn("ROUTINE", "routine not started: '{}' is inactive or destroyed", owner.gameObject().name());
        // release gave up ownership, so the unstarted coroutine must be destroyed by hand.
        h.destroy();
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->handle = h;
    s->owner = &owner;
    s->ownerAlive = owner.weakSelf();
    // Has to be set before the first resume, because the awaiters reach the state through the
    // promise.
    h.promise().state = s.get();
    routines_.push_back(s);
    ++liveByOwner_[&owner];
    // The first step runs inside the start call.
    resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::stop(const RoutineHandle& h) {
    if (auto s = h.state().lock(); s && !s->done) {
        s->stopped = true;
        // A routine that stops itself is still executing, and its frame cannot be destroyed under
        // it. The flag makes resume finish it at its next suspension.
        if (!s->running) {
            finish(*s);
        }
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    // The count answers for an owner without live routines, with no walk through the list.
    if (liveByOwner_.empty() || !liveByOwner_.contains(&owner)) {
        return;
    }
    for (auto& s : routines_) {
        if (s->owner == &owner && !s->done) {
            s->stopped = true;
            if (!s->running) {
                finish(*s);
            }
        }
    }
}

// Finished routines may still be in the list until the next update, so they are left out.
std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

void RoutineScheduler::beginWait(RoutineState& s) {
    s.waitStartScaled = engine_.time().time();
    s.waitStartUnscaled = engine_.time().unscaledTime();
    s.waitFrame = engine_.time().frameCount();
}

bool RoutineScheduler::waitOver(RoutineState& s, bool atYield) {
    const Time& t = engine_.time();
    return std::visit(
        [&](auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<W, NextFrame>) {
                // At the yield beginWait has not run yet, so waitFrame is still that of an earlier
                // wait; atYield is therefore tested first.
                return !atYield && t.frameCount() > s.waitFrame;
            } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
                // A wait of 0.5 begun at time 10.0 with frames at 10.2, 10.4 and 10.6 ends at
                // 10.6. A wait of 0 ends in the next frame.
                return !atYield && t.frameCount() > s.waitFrame && t.time() - s.waitStartScaled >= w.seconds;
            } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
                return !atYield && t.frameCount() > s.waitFrame &&
                       t.unscaledTime() - s.waitStartUnscaled >= w.seconds;
            } else if constexpr (std::is_same_v<W, WaitUntil>) {
                // An empty predicate counts as over, so the routine is not held up forever.
                return !w.predicate || w.predicate();
            } else if constexpr (std::is_same_v<W, WaitWhile>) {
                return !w.predicate || !w.predicate();
            } else if constexpr (std::is_same_v<W, std::shared_ptr<KeepWaiting>>) {
                return !w || !w->keepWaiting();
            } else {
                auto child = w.lock();
                if (!child || child->done) {
                    return true;
                }
                // Registered only at the yield; the later polls would otherwise add the same
                // waiter again each frame.
                if (atYield) {
                    child->waiters.push_back(s.weak_from_this());
                }
                return false;
            }
        },
        s.wait);
}

void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& s) {
    s->running = true;
    s->wait = std::monostate{};
    // Returns when the coroutine suspends or ends. It also suspends at its very end, so done() can
    // still be read and the frame is destroyed in finish.
    s->handle.resume();
    s->running = false;
    if (s->handle.done() || s->stopped || s->failed) {
        finish(*s);
    }
}

void RoutineScheduler::finish(RoutineState& s) {
    if (s.done) {
        return;
    }
    // Set before the frame is destroyed and waiters run, so a call coming back to finish for this
    // routine returns at once.
    s.done = true;
    if (auto it = liveByOwner_.find(s.owner); it != liveByOwner_.end() && --it->second == 0) {
        liveByOwner_.erase(it);
    }
    destroyFrame(s);
    // Routines waiting for this one go on at once; a failure ends them too.
    auto waiters = std::move(s.waiters);
    for (auto& w : waiters) {
        auto parent = w.lock();
        if (!parent || parent->done || parent->running) {
            continue;
        }
        if (s.failed) {
            // A failure climbs the whole chain: if A waits for B and B for C, a failing C ends B,
            // and that ends A.
            parent->failed = true;
            finish(*parent);
        } else if (!parent->ownerAlive.expired() && !parent->owner->isDestroyRequested() &&
                   parent->owner->gameObject().activeInHierarchy()) {
            resume(parent);
        }
    }
}

void RoutineScheduler::destroyFrame(RoutineState& s) {
    if (s.handle) {
        // The handle is emptied first, so a second call finds nothing to destroy.
        auto h = std::exchange(s.handle, {});
        h.destroy();
    }
}

void RoutineScheduler::update() {
    // Routines started during this pass wait for the next frame; finished ones leave the list.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        // A copy, not a reference: resuming may start routines, and the growing list may move its
        // elements.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) {
            continue;
        }
        // ownerAlive comes first, because owner is a plain pointer that must not be followed once
        // the component is gone.
        if (s->ownerAlive.expired() || s->owner->isDestroyRequested() ||
            !s->owner->gameObject().activeInHierarchy()) {
            finish(*s);
            continue;
        }
        if (waitOver(*s, false)) {
            resume(s);
        }
    }
    // Erased after the pass, so the indexes stay valid while routines finish during it.
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

} // namespace plat
