#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

#include <string>

namespace plat {
class Routine;
}

namespace game {

// Counts down to the end of the New Year event on the device's local clock and announces the time
// left once a second as display text. The end comes from the settings ("seasonalEvent.endTime").
// One per main scene; a second one removes itself.
class XmasEventTimeManager : public plat::Component {
public:
    static constexpr const char* kEndTimeSetting = "seasonalEvent.endTime";
    static constexpr const char* kDefaultEndTime = "2024-01-05T23:59:50";

    static XmasEventTimeManager* shared() { return shared_; }

    plat::DateTime END_TIME; // from the settings when created
    plat::Action<const std::string&> OnTimerTick;

    bool IsTimeOver(plat::DateTime cur) const { return cur >= END_TIME; }
    bool IsTimeOverForEvent() const { return true; }
    bool isTicking() const { return isTicking_; }

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

private:
    plat::Routine countdown();
    plat::DateTime localNow() const;

    static inline XmasEventTimeManager* shared_ = nullptr;
    bool isTicking_ = false;
};

} // namespace game
