/*
 * Forwards each call on a handle to the tween it refers to. The handle holds the tween weakly and
 * so does not keep it alive. State queries, controls, setters and completion() go through live(),
 * which gives null once the tween has finished or lost its target; the setters share with() for
 * that check. The time and loop readings lock the pointer directly, so they still answer for an
 * ended tween while something else owns it.
 */
#include "platform/tween/TweenRef.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace plat {

// A tween whose target is gone need not be marked finished yet, so both are asked. The returned
// pointer shares ownership and keeps the tween in memory while the caller works on it.
std::shared_ptr<Tween> TweenRef::live() const {
    auto t = tween_.lock();
    return t && !t->isFinished() && !t->targetGone() ? t : nullptr;
}

bool TweenRef::isActive() const {
    return live() != nullptr;
}

bool TweenRef::isPlaying() const {
    auto t = live();
    return t && !t->isPaused();
}

void TweenRef::kill(bool complete) {
    if (auto t = live()) {
        t->kill(complete);
    }
}

void TweenRef::pause() {
    if (auto t = live()) {
        t->setPaused(true);
    }
}

void TweenRef::play() {
    if (auto t = live()) {
        t->setPaused(false);
    }
}

float TweenRef::elapsed() const {
    auto t = tween_.lock();
    // A finished tween that is still in memory reports its own time here; 0 means it has been
    // freed or the handle was empty from the start.
    return t ? t->elapsed() : 0.0f;
}

float TweenRef::duration() const {
    auto t = tween_.lock();
    return t ? t->duration() : 0.0f;
}

int TweenRef::completedLoops() const {
    auto t = tween_.lock();
    return t ? t->completedLoops() : 0;
}

// The template can be defined here because it is private and its callers are all below. The
// callers' lambdas capture by reference, which holds because fn runs before this returns or not at
// all.
template <class F>
TweenRef& TweenRef::with(F&& fn) {
    if (auto t = live()) {
        fn(*t);
    }
    return *this;
}

TweenRef& TweenRef::setDelay(float seconds) {
    return with([&](Tween& t) { t.setDelay(seconds); });
}
TweenRef& TweenRef::setEase(Ease ease) {
    return with([&](Tween& t) { t.setEase(ease); });
}
TweenRef& TweenRef::setEase(Ease ease, float overshootOrAmplitude, float period) {
    return with([&](Tween& t) { t.setEase(ease, overshootOrAmplitude, period); });
}
TweenRef& TweenRef::setEase(const AnimationCurve& curve) {
    return with([&](Tween& t) { t.setEase(curve); });
}
TweenRef& TweenRef::setLoops(int count, LoopType type) {
    return with([&](Tween& t) { t.setLoops(count, type); });
}
TweenRef& TweenRef::setSpeedBased(bool speedBased) {
    return with([&](Tween& t) { t.setSpeedBased(speedBased); });
}
TweenRef& TweenRef::setRelative(bool relative) {
    return with([&](Tween& t) { t.setRelative(relative); });
}
TweenRef& TweenRef::setUpdate(bool unscaled) {
    return with([&](Tween& t) { t.setUnscaled(unscaled); });
}
TweenRef& TweenRef::setId(std::string id) {
    return with([&](Tween& t) { t.setId(std::move(id)); });
}
TweenRef& TweenRef::onStart(std::function<void()> fn) {
    return with([&](Tween& t) { t.onStart(std::move(fn)); });
}
TweenRef& TweenRef::onUpdate(std::function<void()> fn) {
    return with([&](Tween& t) { t.onUpdate(std::move(fn)); });
}
TweenRef& TweenRef::onStepComplete(std::function<void()> fn) {
    return with([&](Tween& t) { t.onStepComplete(std::move(fn)); });
}
TweenRef& TweenRef::onComplete(std::function<void()> fn) {
    return with([&](Tween& t) { t.onComplete(std::move(fn)); });
}
TweenRef& TweenRef::onKill(std::function<void()> fn) {
    return with([&](Tween& t) { t.onKill(std::move(fn)); });
}
TweenRef& TweenRef::onWaypoint(std::function<void(int)> fn) {
    return with([&](Tween& t) { t.onWaypoint(std::move(fn)); });
}

RoutineHandle TweenRef::completion() const {
    auto t = live();
    // The manager is needed below to reach the engine's routine scheduler, so a tween without one
    // gives an empty handle.
    if (!t || !t->manager_) {
        return {};
    }
    // A reference into the tween's extras, so the state made below is stored there and later calls
    // hand out the same one: several routines can wait for one ending.
    std::shared_ptr<RoutineState>& signal = t->extras().signal;
    if (!signal) {
        signal = std::make_shared<RoutineState>();
        signal->scheduler = &t->manager_->engine().routines();
    }
    return RoutineHandle(signal);
}

} // namespace plat
