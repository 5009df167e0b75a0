#pragma once

#include "platform/routine/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {

class Tween;

// Game code's handle on a tween. It reads as inactive once the tween completed, was killed or
// lost its target; every call on an inactive handle does nothing. Setters return the handle so
// a tween is told in one expression:
//   tweens.moveLocal(go, {0, 1, 0}, 0.4f).setEase(Ease::OutSine).onComplete([] { ... });
// A routine can `co_await` the handle (it goes on in the routine phase after the tween ended) or
// `co_await ref.completion()` (it goes on inside the tween phase in which the tween ended).
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool isActive() const;
    bool isDone() const { return !isActive(); }
    bool isPlaying() const; // active and not paused
    explicit operator bool() const { return isActive(); }

    void kill(bool complete = false);
    void pause();
    void play();

    float elapsed() const;  // seconds played after the delay, all loops
    float duration() const; // one loop; for a speed-based tween, known once it started
    int completedLoops() const;

    TweenRef& setDelay(float seconds);
    TweenRef& setEase(Ease ease);
    TweenRef& setEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    TweenRef& setEase(const AnimationCurve& curve);
    TweenRef& setLoops(int count, LoopType type = LoopType::Restart); // -1: endless
    // The duration given at creation is read as units (or degrees) per second.
    TweenRef& setSpeedBased(bool speedBased = true);
    // The end value given is added to the value at the start.
    TweenRef& setRelative(bool relative = true);
    // Runs on the unscaled clock, so time scale 0 does not freeze it.
    TweenRef& setUpdate(bool unscaled);
    TweenRef& setId(std::string id);

    TweenRef& onStart(std::function<void()> fn);        // once, when the delay is over
    TweenRef& onUpdate(std::function<void()> fn);       // every frame a value was applied
    TweenRef& onStepComplete(std::function<void()> fn); // at the end of every loop
    TweenRef& onComplete(std::function<void()> fn);     // never on a kill without completing
    TweenRef& onKill(std::function<void()> fn);         // ended by completion or kill, not destroy
    // Paths: a waypoint was passed; 0 is the start, then the given points (Bezier: segment ends).
    TweenRef& onWaypoint(std::function<void(int)> fn);

    // A routine handle that ends when the tween ends; empty when it already has.
    RoutineHandle completion() const;

    std::shared_ptr<Tween> lock() const { return tween_.lock(); }

protected:
    std::shared_ptr<Tween> live() const; // the tween when active, else null

private:
    template <class F>
    TweenRef& with(F&& fn);

    std::weak_ptr<Tween> tween_;
};

} // namespace plat
