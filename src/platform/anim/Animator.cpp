/*
 * Plays the states of a shared controller: each frame advances the time in the current state,
 * raises the events passed on the way, then takes at most one transition. The controller is only
 * read; the current state, its time, the parameters and the set triggers belong to the animator.
 * Nearly all state changes go through enter(), which sets the time and calls onStateEntered. An
 * event's receiver may change the state in the middle of an update, so update() and fireEvents()
 * check for that and stop.
 */
#include "platform/anim/Animator.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr double kEps = 1e-6;
// Lets currentStateName() return a reference even when there is no state.
const std::string kNoState;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    resetParameters();
    if (controller_) {
        enter(controller_->findState(controller_->defaultState()), 0.0);
    }
}

Animator::Animator(const Animator& other)
    : Component(other), controller_(other.controller_), speed_(other.speed_),
      keepStateOnDisable_(other.keepStateOnDisable_), ignoreTimeScale_(other.ignoreTimeScale_) {
    // A copy starts afresh: parameters at the controller's defaults, the default state, no
    // triggers carried over. The state is set directly, so onStateEntered is not called here.
    resetParameters();
    if (controller_) {
        state_ = controller_->findState(controller_->defaultState());
    }
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    triggers_.clear();
    resetParameters();
    // The old state belongs to the old controller, which may just have been freed, so the pointer
    // must not outlive it.
    state_ = nullptr;
    if (controller_) {
        enter(controller_->findState(controller_->defaultState()), 0.0);
    }
}

void Animator::resetParameters() {
    params_.clear();
    if (controller_) {
        for (const auto& [name, v] : controller_->parameters()) {
            params_[name] = v;
        }
    }
}

void Animator::enter(const AnimatorState* state, double normalizedTime) {
    state_ = state;
    // Time is kept in seconds: entering a 2-second state at 0.5 sets it to 1.
    time_ = state ? normalizedTime * state->duration : 0.0;
    if (state) {
        onStateEntered(state->name);
    }
}

void Animator::play(std::string_view name, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->findState(name) : nullptr;
    if (!s) {
        Log::warn("ANIMATOR", "'{}' has no state '{}'", gameObject().name(), name);
        return;
    }
    // The clamp below would let NaN through, so it is replaced by 0 first.
    if (!std::isfinite(normalizedTime)) {
        Log::warn("ANIMATOR", "normalised time {} turned away: 0", normalizedTime);
        normalizedTime = 0.0f;
    }
    if (!isActiveAndEnabled()) {
        // Remembered so that onEnabled() keeps the state chosen here instead of going back to the
        // default.
        playedWhileDisabled_ = true;
    }
    enter(s, std::clamp(normalizedTime, 0.0f, 1.0f));
}

const std::string& Animator::currentStateName() const {
    return state_ ? state_->name : kNoState;
}

float Animator::normalizedTime() const {
    if (!state_) {
        return 0.0f;
    }
    if (state_->duration <= 0.0f) {
        return time_ > 0.0 || !state_->loop ? 1.0f : 0.0f;
    }
    const double n = time_ / state_->duration;
    // A loop counts its passes, so 5 seconds into a 2-second loop gives 2.5; a one-shot stops at
    // 1.
    return static_cast<float>(state_->loop ? n : std::min(n, 1.0));
}

ClipMotion Animator::motion(glm::vec2 size) const {
    if (!state_) {
        return {};
    }
    const double dur = state_->duration;
    const double t = dur <= 0.0 ? 0.0 : state_->loop ? std::fmod(time_, dur) : std::min(time_, dur);
    ClipMotion m = ClipMotion::shapeOf({state_->name, state_->duration, state_->loop, ClipMotion::Kind::Auto},
                                       static_cast<float>(t), static_cast<float>(time_), size);
    // A one-shot uses the uncapped time, so the pulse of a late event goes on ageing after the
    // clip has ended.
    const float since = static_cast<float>(state_->loop ? t : time_);
    for (const AnimatorEvent& e : state_->events) {
        m.pulse(e.normalizedTime * state_->duration, since);
    }
    return m;
}

// ---- parameters

void Animator::setTrigger(std::string_view name) {
    // Triggers form a set: setting one twice before it is used counts once.
    triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) {
        triggers_.erase(it);
    }
}

bool Animator::isTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

void Animator::setBool(std::string_view name, bool value) {
    params_[std::string(name)] = value;
}

bool Animator::getBool(std::string_view name) const {
    auto it = params_.find(name);
    // A parameter stored under another type reads as false, just like a missing one.
    const bool* b = it == params_.end() ? nullptr : std::get_if<bool>(&it->second);
    return b && *b;
}

void Animator::setInteger(std::string_view name, int value) {
    params_[std::string(name)] = value;
}

int Animator::getInteger(std::string_view name) const {
    auto it = params_.find(name);
    const int* i = it == params_.end() ? nullptr : std::get_if<int>(&it->second);
    return i ? *i : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        Log::warn("ANIMATOR", "parameter '{}' = {} turned away", name, value);
        return;
    }
    params_[std::string(name)] = value;
}

float Animator::getFloat(std::string_view name) const {
    auto it = params_.find(name);
    const float* f = it == params_.end() ? nullptr : std::get_if<float>(&it->second);
    return f ? *f : 0.0f;
}

void Animator::setSpeed(float speed) {
    // Time only runs forward, as fireEvents() expects. Zero is allowed: it halts the clip, but
    // transitions are still checked.
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::warn("ANIMATOR", "speed {} of '{}' turned away", speed, gameObject().name());
        return;
    }
    speed_ = speed;
}

// ---- the frame

void Animator::onEnabled() {
    if (!keepStateOnDisable_ && !playedWhileDisabled_ && controller_) {
        triggers_.clear();
        enter(controller_->findState(controller_->defaultState()), 0.0);
    }
    playedWhileDisabled_ = false;
}

void Animator::onDisabled() {
    playedWhileDisabled_ = false;
}

void Animator::onFrame() {
    update(ignoreTimeScale_ ? engine().time().unscaledDeltaTime() : engine().time().deltaTime());
}

void Animator::update(float seconds) {
    if (!state_ || !std::isfinite(seconds) || seconds < 0.0f) {
        return;
    }
    const double dt = static_cast<double>(seconds) * speed_ * state_->speed;
    const AnimatorState* before = state_;
    if (dt > 0.0) {
        const double dur = state_->duration;
        // A state without length jumps from 0 to 1 on its first step, so its events fire once and
        // not on later frames.
        const double fromN = dur > 0.0 ? time_ / dur : (time_ > 0.0 ? 1.0 : 0.0);
        time_ += dt;
        double toN = dur > 0.0 ? time_ / dur : 1.0;
        if (!state_->loop) {
            // Once a one-shot has ended, toN no longer exceeds fromN and no event fires again.
            toN = std::min(toN, 1.0);
        }
        if (toN > fromN && !fireEvents(fromN, toN)) {
            return; // an event changed the state
        }
    }
    if (state_ != before || !controller_) {
        return;
    }
    const double n = normalizedTime();
    for (const auto& t : controller_->transitions()) {
        // An empty from means any state except the target itself; otherwise the transition could
        // restart its own target again and again.
        const bool from = t.from.empty() ? t.to != state_->name : t.from == state_->name;
        if (from && transitionReady(t, n)) {
            if (!t.trigger.empty()) {
                // Only the transition that is taken uses up its trigger. The first ready one in
                // list order wins.
                resetTrigger(t.trigger);
            }
            enter(controller_->findState(t.to), 0.0);
            return;
        }
    }
}

bool Animator::transitionReady(const AnimatorTransition& t, double n) const {
    // A transition with no condition at all is not taken.
    if (t.trigger.empty() && t.boolParameter.empty() && !t.exitTime) {
        return false;
    }
    if (!t.trigger.empty() && !isTriggerSet(t.trigger)) {
        return false;
    }
    if (!t.boolParameter.empty() && getBool(t.boolParameter) != t.boolValue) {
        return false;
    }
    // The margin absorbs rounding: 0.9999995 meets an exit time of 1. In a loop n runs past 1, so
    // an exit time once met stays met.
    if (t.exitTime && n + kEps < *t.exitTime) {
        return false;
    }
    return true;
}

bool Animator::fireEvents(double fromN, double toN) {
    const AnimatorState* s = state_;
    if (s->events.empty()) {
        return true;
    }
    // Each pass from fromN to toN: events at pass + t in [from, to); the end of a one-shot closes
    // its last pass so an event at 1 fires.
    const auto firstPass = static_cast<long>(std::floor(fromN));
    // A loop going from 0.8 to 1.3 covers passes 0 and 1: an event at 0.9 fires in the first, one
    // at 0.1 fires in the second as 1.1.
    const auto lastPass = static_cast<long>(std::floor(toN));
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& e : s->events) {
            const double at = static_cast<double>(pass) + e.normalizedTime;
            const bool closes = !s->loop && toN >= 1.0 && at <= toN;
            if (at >= fromN && (at < toN || closes)) {
                raise(e);
                if (state_ != s || !isActiveAndEnabled()) {
                    return false;
                }
            }
        }
        // A one-shot reaching 1 has lastPass 1; a second pass would place an event at 0 on 1 and
        // fire it again.
        if (!s->loop) {
            break;
        }
    }
    return true;
}

void Animator::raise(const AnimatorEvent& e) {
    auto& reg = OperationRegistry::instance();
    bool any = false;
    // The loop walks a copy of the list, since a receiver may add or remove components. Every
    // component that has the operation is called, not just the first.
    for (const auto& c : std::vector(gameObject().components())) {
        if (c->isDestroyRequested() || !reg.has(*c, e.operation)) {
            continue;
        }
        any = true;
        reg.call(*c, e.operation, e.argument);
    }
    if (!any) {
        Log::warn("ANIMATOR", "event '{}' of '{}' has no receiver on '{}'", e.operation, currentStateName(),
                  gameObject().name());
    }
}

} // namespace plat
