#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"

#include <functional>
#include <memory>
#include <string>

namespace plat {

class Component;
class GameObject;
class Object;
class Sequence;
class TweenManager;
struct RoutineState;

// One running animation: timing, loops, ease and callbacks. Owned by the tween manager (or by
// the sequence it was put in); game code holds a TweenRef. Subclasses say what is animated.
//
// The timeline of a tween is its delay, then `loops` passes of `duration`. Values are applied
// only from the start (after the delay), when the start values are read.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. Non-finite or negative numbers are turned away with a log line.
    void setDelay(float seconds);
    void setEase(Ease ease);
    void setEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    void setEase(const AnimationCurve& curve);
    void setLoops(int count, LoopType type = LoopType::Restart); // -1: endless
    void setSpeedBased(bool speedBased = true);
    void setRelative(bool relative = true);
    void setUnscaled(bool unscaled = true);
    void setId(std::string id) { extras().id = std::move(id); }
    void setPaused(bool paused) { paused_ = paused; }

    void onStart(Callback fn) { extras().onStart = std::move(fn); }
    void onUpdate(Callback fn) { extras().onUpdate = std::move(fn); }
    void onStepComplete(Callback fn) { extras().onStepComplete = std::move(fn); }
    void onComplete(Callback fn) { extras().onComplete = std::move(fn); }
    void onKill(Callback fn) { extras().onKill = std::move(fn); }
    void onWaypoint(std::function<void(int)> fn) { extras().onWaypoint = std::move(fn); }

    // State
    const std::string& id() const;
    bool isComplete() const { return completed_; }
    bool isKilled() const { return killed_; }
    bool isFinished() const { return completed_ || killed_; }
    bool isPaused() const { return paused_; }
    bool isStarted() const { return started_; }
    bool isNested() const { return parent_ != nullptr; }
    bool isUnscaled() const { return unscaled_; }
    float delay() const { return delay_; }
    float duration() const { return static_cast<float>(duration_); } // one loop
    int loops() const { return loops_; }
    float elapsed() const; // seconds played after the delay, all loops
    int completedLoops() const;
    bool targetGone() const;
    const void* targetKey() const { return targetKey_; }

    // Ends the tween. complete: jump to its end first and call the completion (an endless tween
    // ends its current loop). onKill runs either way. A nested tween is ended by its sequence.
    void kill(bool complete = false);

protected:
    Tween() = default;
    // Reads the start values once the delay is over; false when the tween cannot run (logged).
    virtual bool begin() = 0;
    // Sets the animated value for an eased fraction of one pass; loop counts passes before this.
    virtual void apply(float eased, int loop) = 0;
    // The pass length in the tween's units, for speed-based tweens (read after begin).
    virtual double distance() const { return 0.0; }
    // position: seconds into the pass; fraction: the same over the pass length (1 when the pass
    // has no length). Sequences see the raw position instead of an eased fraction.
    virtual void applyPosition(double position, float fraction, int loop);
    virtual bool allowsSpeedBased() const { return true; }

    void fireWaypoint(int index) const {
        if (extras_ && extras_->onWaypoint) {
            extras_->onWaypoint(index);
        }
    }
    bool relative() const { return relative_; }
    bool speedBased() const { return speedBased_; }
    LoopType loopType() const { return loopType_; }
    bool playsBackwards(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    float easeValue(float t) const {
        return ease_ == Ease::OutQuad && !curved_ ? Easing::outQuad(t) : easeCurve(t);
    }
    float easedAt(float fraction, int loop) const {
        return easeValue(playsBackwards(loop) ? 1.0f - fraction : fraction);
    }
    void setDurationInternal(double d) { duration_ = d; }
    TweenManager* manager() const { return manager_; }

private:
    friend class TweenManager;
    friend class Sequence;
    friend class TweenRef;

    // Moves the playhead to a time on the timeline (delay included) and applies the value.
    void goTo(double time);
    double span() const; // delay plus every loop; infinite when endless
    void finishSilently();
    void finished();
    bool stopped() const { return killed_ || completed_; }
    float easeCurve(float t) const;

    // What few tweens use, kept apart so a step reads only the fields below it.
    struct Extras {
        std::string id;
        std::shared_ptr<const AnimationCurve> curve;
        std::shared_ptr<RoutineState> signal; // routines awaiting completion()
        Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
        std::function<void(int)> onWaypoint;
    };
    Extras& extras();
    // The callback when it is set, else null.
    Callback* callback(Callback Extras::*which) const {
        Extras* x = extras_.get();
        return x && x->*which ? &(x->*which) : nullptr;
    }

    // Read by every step.
    TweenManager* manager_ = nullptr;
    Sequence* parent_ = nullptr;
    std::weak_ptr<const void> target_;
    const GameObject* targetObject_ = nullptr; // to see a destroy requested this frame
    const Component* targetComponent_ = nullptr;
    double time_ = 0.0; // playhead on the timeline
    double duration_ = 0.0;
    std::uint64_t birthFrame_ = 0;
    float delay_ = 0.0f;
    int loops_ = 1;
    int lastLoop_ = 0;
    float overshoot_ = 0.0f;
    float period_ = 0.0f;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool easeParams_ = false;
    bool curved_ = false; // a keyframed curve is the ease
    bool hasTarget_ = false;
    bool speedBased_ = false;
    bool relative_ = false;
    bool unscaled_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;

    const void* targetKey_ = nullptr;
    std::unique_ptr<Extras> extras_;
};

} // namespace plat
