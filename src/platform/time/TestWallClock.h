#pragma once

#include "platform/time/WallClock.h"

namespace plat {

// A clock that only moves when told; the local time is UTC plus a fixed offset (no daylight saving).
class TestWallClock : public WallClock {
public:
    explicit TestWallClock(DateTime utc = {}, TimeSpan localOffset = {}) : offset_(localOffset) {
        setUtc(utc);
    }

    DateTime now() const override {
        return DateTime::fromUnixMicroseconds((utc_ + offset_).ticksMicroseconds(), DateTime::Kind::Local);
    }
    DateTime utcNow() const override { return utc_; }

    // A local value is taken as local time at the current offset.
    void set(DateTime value) {
        utc_ =
            value.kind() == DateTime::Kind::Utc
                ? value
                : DateTime::fromUnixMicroseconds((value - offset_).ticksMicroseconds(), DateTime::Kind::Utc);
    }
    void setUtc(DateTime utc) {
        set(DateTime::fromUnixMicroseconds(utc.ticksMicroseconds(), DateTime::Kind::Utc));
    }
    void setLocalOffset(TimeSpan offset) { offset_ = offset; }
    void advance(TimeSpan span) { utc_ += span; }

private:
    DateTime utc_;
    TimeSpan offset_;
};

} // namespace plat
