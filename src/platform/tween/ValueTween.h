#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <functional>

namespace plat {

// Animates a value read and written through a getter and a setter, from the value at the start
// to the end value (start plus end when relative).
template <TweenableValue T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Traits = TweenValue<T>;
    using Storage = typename Traits::Storage;
    // Adjusts the end once the start is known (the short way round for rotations).
    using EndFix = std::function<Storage(Storage start, Storage end)>;

    ValueTween(Getter get, Setter set, const T& end, float duration, EndFix fix = {})
        : set_(std::move(set)), get_(std::move(get)), end_(Traits::in(end)), fix_(std::move(fix)) {
        setDurationInternal(duration);
    }

protected:
    bool begin() override {
        start_ = Traits::in(get_());
        Storage end = relative() ? start_ + end_ : end_;
        if (fix_) {
            end = fix_(start_, end);
        }
        change_ = end - start_;
        return true;
    }
    // The step's path, with the ease and the write in one call.
    void applyPosition(double, float fraction, int loop) override {
        ValueTween::apply(easedAt(fraction, loop), loop);
    }
    void apply(float eased, int loop) override {
        Storage base = start_;
        if (loopType() == LoopType::Incremental) {
            base += change_ * static_cast<float>(loop);
        }
        set_(Traits::out(base + change_ * eased));
    }
    double distance() const override { return Traits::length(change_); }

private:
    // Used by every step first, then what only the start reads.
    Storage start_{};
    Storage change_{};
    Setter set_;
    Getter get_;
    Storage end_;
    EndFix fix_;
};

} // namespace plat
