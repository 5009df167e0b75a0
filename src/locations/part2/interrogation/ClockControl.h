#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class TextMesh;
} // namespace plat

namespace game {

class ItemClickIncrementor;
class ItemDefClick;

// The wall clock set by two press-and-hold buttons: the hours run 0 to 12 and the minutes 0 to
// 60 before they wrap; at 7:45 the clock comes off the wall to be collected.
class ClockControl : public plat::Component {
public:
    static constexpr int TARGET_HOUR = 7;
    static constexpr int TARGET_MINUTES = 45;
    static constexpr int MAX_HOUR = 12;
    static constexpr int MAX_MINUTES = 60;

    plat::Handle<ItemDefClick> clockCollect;
    plat::Handle<plat::TextMesh> textHour;
    plat::Handle<plat::TextMesh> textMinutes;
    plat::Handle<ItemClickIncrementor> incrementHours;
    plat::Handle<ItemClickIncrementor> incrementMinutes;

    int hourCounter() const { return hourCounter_; }
    int minutesCounter() const { return minutesCounter_; }

    void onStarted() override;
    bool hoursIncremented();
    bool minutesIncremented();
    // True exactly when the clock shows the target time.
    bool checkForTime() const;
    // The next value of a counter that runs 0..max.
    static int step(int value, int max) { return value >= max ? 0 : value + 1; }

private:
    bool stepped();
    void showNumbers();
    void disableClock();

    plat::Handle<plat::AudioSource> audioSource_;
    int hourCounter_ = 0;
    int minutesCounter_ = 0;
};

} // namespace game
