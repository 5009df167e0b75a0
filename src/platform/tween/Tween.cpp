/*
 * Runs the timeline of one tween. goTo takes an absolute time with the delay included, starts the
 * tween once the delay is over, works out loop and fraction, applies the value and fires
 * callbacks. An ending by goTo, kill or finishSilently goes through finished, which tells the
 * manager. With a parent_, the sequence is in charge: kill is refused, and a completed tween opens
 * again when time moves back. User callbacks may end the tween, so stopped() is checked before
 * going on.
 */
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <limits>

namespace plat {

void Tween::setDelay(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::warn("TWEEN", "delay {} turned away", seconds);
        return;
    }
    if (started_) {
        Log::warn("TWEEN", "delay set on a tween that already started: ignored");
        return;
    }
    delay_ = seconds;
}

void Tween::setEase(Ease ease) {
    ease_ = ease;
    easeParams_ = false;
    curved_ = false;
    if (extras_) {
        extras_->curve.reset();
    }
}

void Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    if (!std::isfinite(overshootOrAmplitude) || !std::isfinite(period) || period < 0.0f) {
        Log::warn("TWEEN", "ease parameters ({}, {}) turned away", overshootOrAmplitude, period);
        return;
    }
    ease_ = ease;
    easeParams_ = true;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    curved_ = false;
    if (extras_) {
        extras_->curve.reset();
    }
}

void Tween::setEase(const AnimationCurve& curve) {
    if (curve.empty()) {
        Log::warn("TWEEN", "an empty curve turned away as an ease");
        return;
    }
    // The tween holds its own constant copy, so later changes to the caller's curve do not reach
    // it.
    extras().curve = std::make_shared<const AnimationCurve>(curve);
    // easeCurve follows extras_->curve unchecked when this flag is set, so it goes up only once
    // the curve is in place. The other setEase overloads clear both.
    curved_ = true;
}

void Tween::setLoops(int count, LoopType type) {
    if (count < -1) {
        Log::warn("TWEEN", "loop count {} turned away", count);
        return;
    }
    if (count == -1 && parent_) {
        Log::warn("TWEEN", "a tween inside a sequence cannot loop forever");
        return;
    }
    // A count of 0 reads as one pass; -1 stays as the mark for endless.
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
}

void Tween::setSpeedBased(bool speedBased) {
    if (speedBased && (!allowsSpeedBased() || parent_)) {
        Log::warn("TWEEN", "this tween cannot be speed-based");
        return;
    }
    if (started_) {
        Log::warn("TWEEN", "speed-based set on a tween that already started: ignored");
        return;
    }
    speedBased_ = speedBased;
}

void Tween::setRelative(bool relative) {
    if (started_) {
        Log::warn("TWEEN", "relative set on a tween that already started: ignored");
        return;
    }
    relative_ = relative;
}

void Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
}

float Tween::elapsed() const {
    const double e = time_ - delay_;
    return e > 0.0 ? static_cast<float>(e) : 0.0f;
}

int Tween::completedLoops() const {
    // lastLoop_ is the index of the current pass, which equals the number of passes before it. At
    // completion it stands at loops_ - 1, so the full count is returned instead.
    return completed_ ? loops_ : lastLoop_;
}

bool Tween::targetGone() const {
    if (!hasTarget_) {
        return false;
    }
    // Expiry is tested first, because the object and component may be followed only while the
    // target lives. One whose destruction has been requested already counts as gone.
    if (target_.expired()) {
        return true;
    }
    if (targetObject_) {
        return targetObject_->isDestroyRequested();
    }
    return targetComponent_ && targetComponent_->isDestroyRequested();
}

Tween::Extras& Tween::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

const std::string& Tween::id() const {
    static const std::string none;
    return extras_ ? extras_->id : none;
}

float Tween::easeCurve(float t) const {
    if (curved_) {
        return extras_->curve->evaluate(t);
    }
    return easeParams_ ? Easing::evaluate(ease_, t, overshoot_, period_) : Easing::evaluate(ease_, t);
}

double Tween::span() const {
    if (loops_ < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
    return delay_ + duration_ * loops_;
}

void Tween::applyPosition(double, float fraction, int loop) {
    apply(easedAt(fraction, loop), loop);
}

void Tween::goTo(double time) {
    // Only a nested tween can leave the completed state, when its sequence rewinds or plays
    // backwards to a time before its end.
    if (parent_ && completed_) {
        if (time >= span()) {
            return;
        }
        completed_ = false; // the sequence went back over it
    }
    if (stopped()) {
        return;
    }
    if (targetGone()) {
        if (!parent_) {
            finishSilently();
        }
        return;
    }
    time_ = time;
    if (time < delay_) {
        // Only a tween taken back into its delay gets here started; it shows its start value
        // again. One without duration has no start to show, so it keeps fraction 1.
        if (started_) {
            lastLoop_ = 0;
            applyPosition(0.0, duration_ > 0.0 ? 0.0f : 1.0f, 0);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        if (!begin()) {
            finishSilently();
            return;
        }
        if (speedBased_) {
            // Until the start, duration_ holds the speed. The distance is asked for after begin()
            // has read the start values: 10 units at speed 5 become 2 seconds.
            const double speed = duration_;
            duration_ = speed > 0.0 ? distance() / speed : 0.0;
        }
        if (Callback* fn = callback(&Extras::onStart)) {
            (*fn)();
            if (stopped()) {
                return;
            }
        }
    }
    const double local = time - delay_;
    int loop = 0;
    double pos = 0.0;
    float fraction = 1.0f;
    bool done = false;
    // Without a duration the division below is impossible, so the tween goes straight to its last
    // loop and is done, even if it was set to loop forever.
    if (duration_ <= 0.0) {
        loop = loops_ > 0 ? loops_ - 1 : 0;
        done = true;
    } else {
        // With delay 1, duration 2 and 3 loops, time 6 gives local 5, passes 2.5, loop 2, pos 1
        // and fraction 0.5. At time 7 passes is 3, so loop stays 2, pos is 2 and fraction keeps
        // its 1.
        const double passes = local / duration_;
        if (loops_ >= 0 && passes >= loops_) {
            loop = loops_ - 1;
            pos = duration_;
            done = true;
        } else {
            loop = static_cast<int>(passes); // not negative: the delay is over
            pos = local - loop * duration_;
            // In the first pass the position is local itself: no second division.
            fraction = static_cast<float>(loop == 0 ? passes : pos / duration_);
        }
    }
    const int prev = lastLoop_;
    lastLoop_ = loop;
    // Fires once per loop boundary crossed, so a long frame from loop 0 to 2 fires twice. Moving
    // back fires none, and the end of the last loop is reported in the done branch.
    for (int i = prev; i < loop; ++i) {
        Callback* fn = callback(&Extras::onStepComplete);
        if (!fn) {
            break;
        }
        (*fn)();
        if (stopped()) {
            return;
        }
    }
    applyPosition(pos, fraction, loop);
    if (stopped()) {
        return;
    }
    if (Callback* fn = callback(&Extras::onUpdate)) {
        (*fn)();
        if (stopped()) {
            return;
        }
    }
    if (done) {
        // Set before the callbacks, so completedLoops() already gives the full count inside them.
        completed_ = true;
        if (Callback* fn = callback(&Extras::onStepComplete)) {
            (*fn)();
        }
        if (Callback* fn = callback(&Extras::onComplete)) {
            (*fn)();
        }
        if (Callback* fn = callback(&Extras::onKill); fn && !parent_) {
            (*fn)();
        }
        finished();
    }
}

void Tween::kill(bool complete) {
    if (stopped()) {
        return;
    }
    if (parent_) {
        Log::warn("TWEEN", "a tween inside a sequence is ended by its sequence");
        return;
    }
    if (complete) {
        if (loops_ < 0) {
            // Makes the current pass the last, which gives an endless tween a finite span to jump
            // to.
            loops_ = lastLoop_ + 1;
        }
        if (!started_) {
            // Starting comes first because a speed-based tween gets its real duration only then;
            // span() read earlier would take the speed for seconds.
            goTo(delay_);
        }
        if (!stopped()) {
            goTo(span());
        }
        // On completion goTo has already run onKill and finished(); going on would run them a
        // second time.
        if (stopped()) {
            return;
        }
    }
    killed_ = true;
    if (Callback* fn = callback(&Extras::onKill)) {
        (*fn)();
    }
    finished();
}

// Ends the tween without any callback, for a target that is gone or a begin() that failed.
void Tween::finishSilently() {
    killed_ = true;
    finished();
}

void Tween::finished() {
    if (manager_) {
        manager_->left();
    }
    // A signal goes out only if one was set and the tween has a manager.
    if (extras_ && extras_->signal && manager_) {
        manager_->signal(extras_->signal);
    }
}

} // namespace plat
