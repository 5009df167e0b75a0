#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "services/FinishData.h"

#include <cstdint>

namespace game {

class Location;

// Reports the start and end of every location run to the device-metrics service. A run cut short
// by quitting is stored as a FinishData record and reported at the next location start.
class LocationMetricsTracker : public plat::Component {
public:
    static constexpr const char* GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC = "level_count_pref_key";
    static constexpr const char* NOT_PUBLISHED_DATA = "game_quit_key";
    static constexpr const char* TIME_IN_PAUSE_KEY = "time_in_pause";

    void onCreated() override;
    void onAppPaused(bool paused) override;
    void onAppQuit() override;

    void LocationStarted(Location* location);
    void LocationFinished(Location* location);
    void OnBackClicked();
    void SendLevelFinishData(const FinishData& finishData);

    int gamesPlayedCount() const { return gamesPlayedCount_; }
    bool isLevelStarted() const { return isLevelStarted_; }
    int timeInPause() const { return timeInPause_; }

private:
    FinishData record(const char* result, int levelCount, bool withoutPause) const;
    // The device's local date and time in whole seconds since 1970.
    static std::int64_t clockSeconds();

    int gamesPlayedCount_ = 1;
    std::int64_t levelStartedTime_ = 0;
    bool isLevelStarted_ = false;
    plat::Handle<Location> location_;
    int levelValue_ = 0;
    std::string levelName_;
    int timeInPause_ = 0;
};

} // namespace game
