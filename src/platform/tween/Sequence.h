#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace plat {

// A timeline of tweens, intervals and callbacks, itself a tween (it can loop, be delayed, be
// nested). The tweens put in it leave the manager: the sequence drives them. Tweens at the same
// time apply in the order they were added. A sequence is built before its first frame; once it
// started it takes no more entries.
class Sequence final : public Tween {
public:
    Sequence() = default;

    // Each returns false (logged) when the tween cannot be put in: it already started, is in
    // another sequence, loops forever, is speed-based, or is this sequence.
    bool append(const std::shared_ptr<Tween>& tween);
    bool join(const std::shared_ptr<Tween>& tween); // starts with the last tween added
    bool insert(float atTime, const std::shared_ptr<Tween>& tween);
    bool prepend(const std::shared_ptr<Tween>& tween); // shifts everything else later
    bool appendInterval(float seconds);
    bool prependInterval(float seconds);
    bool appendCallback(Callback fn);
    bool insertCallback(float atTime, Callback fn);

protected:
    bool begin() override { return true; }
    void apply(float, int) override {}
    void applyPosition(double position, float fraction, int loop) override;
    bool allowsSpeedBased() const override { return false; }

private:
    struct Entry {
        double start = 0.0;
        std::shared_ptr<Tween> tween; // or a callback
        Callback callback;
    };
    bool accepts(const std::shared_ptr<Tween>& tween) const;
    bool editable() const;
    void put(double at, const std::shared_ptr<Tween>& tween);
    void shift(double by);
    void moveTo(double from, double to, bool callbacks);

    std::vector<Entry> entries_; // by start time, then in the order added
    double lastStart_ = 0.0;
    double playhead_ = -1.0; // -1: before the start of the pass, so callbacks at 0 still run
    int pass_ = 0;
};

} // namespace plat
