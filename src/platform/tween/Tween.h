#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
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
    void setId(std::string id) { id_ = std::move(id); }
    void setPaused(bool paused) { paused_ = paused; }

    void onStart(Callback fn) { onStart_ = std::move(fn); }
    void onUpdate(Callback fn) { onUpdate_ = std::move(fn); }
    void onStepComplete(Callback fn) { onStepComplete_ = std::move(fn); }
    void onComplete(Callback fn) { onComplete_ = std::move(fn); }
    void onKill(Callback fn) { onKill_ = std::move(fn); }
    void onWaypoint(std::function<void(int)> fn) { onWaypoint_ = std::move(fn); }

    // State
    const std::string& id() const { return id_; }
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
    // Sequences see the raw position within the pass instead of an eased fraction.
    virtual void applyPosition(double position, int loop);
    virtual bool allowsSpeedBased() const { return true; }

    void fireWaypoint(int index) const {
        if (onWaypoint_) {
            onWaypoint_(index);
        }
    }
    bool relative() const { return relative_; }
    bool speedBased() const { return speedBased_; }
    LoopType loopType() const { return loopType_; }
    bool playsBackwards(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    float easeValue(float t) const;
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

    TweenManager* manager_ = nullptr;
    Sequence* parent_ = nullptr;
    std::weak_ptr<const void> target_;
    const void* targetKey_ = nullptr;
    const GameObject* targetObject_ = nullptr; // to see a destroy requested this frame
    const Component* targetComponent_ = nullptr;
    bool hasTarget_ = false;
    std::uint64_t birthFrame_ = 0;
    std::string id_;

    float delay_ = 0.0f;
    double duration_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool easeParams_ = false;
    float overshoot_ = 0.0f;
    float period_ = 0.0f;
    std::shared_ptr<const AnimationCurve> curve_;
    bool speedBased_ = false;
    bool relative_ = false;
    bool unscaled_ = false;

    double time_ = 0.0; // playhead on the timeline
    int lastLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    std::shared_ptr<RoutineState> signal_; // routines awaiting completion()

    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
    std::function<void(int)> onWaypoint_;
};

} // namespace plat
