#pragma once

#include "platform/anim/SkeletonClip.h"
#include "platform/anim/SkeletonEvent.h"
#include "platform/scene/Action.h"

#include <memory>
#include <string>

namespace plat {

class TrackEntry;
using TrackEntryRef = std::shared_ptr<TrackEntry>;

// One clip set on a track of a SkeletonAnimation. Its callbacks run before the skeleton's own.
// An entry for an unknown animation name is "empty": it is never on a track and raises nothing.
class TrackEntry {
public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return name_; }
    bool isEmpty() const { return name_.empty(); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float delay() const { return static_cast<float>(delay_); }

    // Multiplies the skeleton's time scale. 0 freezes the entry; a negative scale plays it
    // backwards. Set before the entry has moved, a negative scale starts it from its end.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale); // NaN and infinities turned away

    float animationEnd() const { return duration_; }                      // the clip's length
    float animationTime() const { return static_cast<float>(animTime_); } // position in the clip
    void setAnimationTime(float seconds);                                 // clamped to the clip
    float trackTime() const { return static_cast<float>(trackTime_); }    // seconds played, all passes
    int completedPasses() const { return completions_; }
    bool isComplete() const { return completions_ > 0; }
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return ended_; }
    TrackEntryRef next() const { return next_; } // the entry queued after this one

    Action<TrackEntry&> onStart;
    Action<TrackEntry&> onComplete; // the end of every pass (each loop), never for a replaced entry
    Action<TrackEntry&> onEnd;      // replaced or cleared, once
    Action<TrackEntry&, const SkeletonEvent&> onEvent;

private:
    friend class SkeletonAnimation;

    int track_ = 0;
    std::string name_;
    const SkeletonClip* clip_ = nullptr;
    std::shared_ptr<const void> keepData_; // the clip lives in the skeleton data
    float duration_ = 0.0f;
    bool loop_ = false;
    float timeScale_ = 1.0f;
    double delay_ = 0.0;      // the wait given to addAnimation
    double startDelay_ = 0.0; // still to wait before starting (queued on an empty track)
    double animTime_ = 0.0;
    double trackTime_ = 0.0;
    int completions_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool holding_ = false;      // a one-shot that reached its end and holds its last pose
    bool countingDown_ = false; // waiting delay_ of next_ before switching to it
    double countdown_ = 0.0;
    TrackEntryRef next_;
};

} // namespace plat
