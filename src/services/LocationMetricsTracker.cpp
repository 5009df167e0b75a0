/*
 * Turns a location run into a level_start event and a level_finish event whose result is win,
 * leave or closed_game. A start opens the run, reads the clock and raises the saved play counter;
 * finishing or backing out closes it and sends the record at once. Quitting only writes the record
 * to the preferences, and the next start sends it ahead of its own event. Pauses are measured
 * between two app callbacks and add up in timeInPause_ until the next start.
 */
#include "services/LocationMetricsTracker.h"

#include "core/progress/PlayerPrefs.h"
#include "core/run/Location.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/sdk/DeviceMetricsService.h"
#include "platform/time/ClockService.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace game {

namespace {

// The gameplay bar's back button calls it by name.
const bool registered = [] {
    // Runs while the static is initialised, so the name is registered before any instance is
    // needed.
    plat::OperationRegistry::instance().add<LocationMetricsTracker>("OnBackClicked",
                                                                    &LocationMetricsTracker::OnBackClicked);
    return true;
}();

// Null without an engine or the service. Both senders test for that, so the event is dropped while
// the counter and the preferences still change.
plat::DeviceMetricsService* metrics() {
    plat::Engine* e = plat::Engine::currentOrNull();
    return e ? e->findSystem<plat::DeviceMetricsService>() : nullptr;
}
} // namespace

std::int64_t LocationMetricsTracker::clockSeconds() {
    plat::Engine* e = plat::Engine::currentOrNull();
    auto* clock = e ? e->findSystem<plat::ClockService>() : nullptr;
    return clock ? clock->now().secondsSinceEpoch() : 0;
}

void LocationMetricsTracker::onCreated() {
    (void)registered;
    gamesPlayedCount_ = PlayerPrefs::GetInt(GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC, 1);
    if (gamesPlayedCount_ < 1) {
        plat::Log::error("METR_", "stored play count {} is out of range: counted from 1", gamesPlayedCount_);
        gamesPlayedCount_ = 1;
    }
}

void LocationMetricsTracker::LocationStarted(Location* location) {
    location_ = location;
    levelValue_ = location ? static_cast<int>(location->locName()) : 0;
    levelName_ = location ? std::string(toString(location->locName())) : std::string();
    timeInPause_ = 0;
    levelStartedTime_ = clockSeconds();
    isLevelStarted_ = true;

    if (PlayerPrefs::HasKey(NOT_PUBLISHED_DATA)) {
        const std::string stored = PlayerPrefs::GetString(NOT_PUBLISHED_DATA);
        if (auto data = FinishData::fromJson(stored)) {
            SendLevelFinishData(*data);
        } else {
            // A record we cannot read is dropped, so it cannot stop every later start.
            plat::Log::error("METR_", "stored quit record is not readable, deleted");
        }
        PlayerPrefs::DeleteKey(NOT_PUBLISHED_DATA);
    }

    nlohmann::ordered_json values;
    values["level_number"] = std::to_string(levelValue_ + 1);
    values["level_name"] = levelValue_; // the metrics writer turns the enumeration into its value
    values["level_count"] = gamesPlayedCount_;
    // The counter moves on once this run's number is in the event: with 7 stored, this start
    // reports 7 and saves 8. At the int maximum it stays put instead of overflowing.
    if (gamesPlayedCount_ < std::numeric_limits<int>::max()) {
        ++gamesPlayedCount_;
    }
    PlayerPrefs::SetInt(GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC, gamesPlayedCount_);
    if (auto* m = metrics()) {
        m->reportEvent("level_start", values);
        m->sendEventsBuffer();
    }
}

FinishData LocationMetricsTracker::record(const char* result, int levelCount, bool withoutPause) const {
    // With a start at 1000, now at 1090 and 20 s of pauses, the result is 70 without the pauses
    // and 90 with them.
    const std::int64_t elapsed = clockSeconds() - levelStartedTime_ - (withoutPause ? timeInPause_ : 0);
    // A clock set back gives no negative time, a stored start far off none beyond an int.
    const auto seconds = std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<int>::max());
    return FinishData{levelValue_ + 1, levelName_, levelCount, static_cast<int>(seconds), result};
}

void LocationMetricsTracker::LocationFinished(Location* location) {
    // A null location keeps what LocationStarted stored, so the win still names the level.
    if (location) {
        levelValue_ = static_cast<int>(location->locName());
        levelName_ = std::string(toString(location->locName()));
    }
    // LocationStarted has already raised the counter, so one less is the number this run started
    // with: 8 now, 7 reported.
    SendLevelFinishData(record("win", gamesPlayedCount_ - 1, true));
    isLevelStarted_ = false;
    PlayerPrefs::DeleteKey(NOT_PUBLISHED_DATA);
}

void LocationMetricsTracker::OnBackClicked() {
    // LocationFinished clears the flag too, so a back click after a win sends no second result.
    if (!isLevelStarted_) {
        return;
    }
    isLevelStarted_ = false;
    // The paused seconds stay in on this path.
    SendLevelFinishData(record("leave", gamesPlayedCount_, false));
    PlayerPrefs::DeleteKey(NOT_PUBLISHED_DATA);
    PlayerPrefs::DeleteKey(TIME_IN_PAUSE_KEY);
}

void LocationMetricsTracker::onAppQuit() {
    if (!isLevelStarted_) {
        return;
    }
    PlayerPrefs::SetString(NOT_PUBLISHED_DATA, record("closed_game", gamesPlayedCount_, true).toJson());
    // The mark would outlive the process, and a resume in a later run could then count the time
    // since this session as a pause.
    PlayerPrefs::DeleteKey(TIME_IN_PAUSE_KEY);
}

void LocationMetricsTracker::onAppPaused(bool paused) {
    plat::Log::line(fmt::format("METR_ OnApplicationPause: {}", paused ? "True" : "False"));
    if (!isLevelStarted_) {
        return;
    }
    const std::int64_t now = clockSeconds();
    if (paused) {
        PlayerPrefs::SetInt(TIME_IN_PAUSE_KEY, static_cast<int>(now));
    } else if (PlayerPrefs::HasKey(TIME_IN_PAUSE_KEY)) {
        const std::int64_t paused = now - PlayerPrefs::GetInt(TIME_IN_PAUSE_KEY);
        // The upper bound is the room left in the int, so the sum cannot overflow. A clock set
        // back during the pause adds 0 instead of shortening the total.
        timeInPause_ += static_cast<int>(
            std::clamp<std::int64_t>(paused, 0, std::numeric_limits<int>::max() - timeInPause_));
        plat::Log::line(fmt::format("METR_ timeInPause: {}", timeInPause_));
    }
}

void LocationMetricsTracker::SendLevelFinishData(const FinishData& d) {
    nlohmann::ordered_json values;
    values["level_number"] = std::to_string(d.level_number);
    values["level_name"] = d.level_name;
    values["level_count"] = d.level_count;
    values["result"] = d.result;
    values["time"] = d.time;
    if (auto* m = metrics()) {
        m->reportEvent("level_finish", values);
        m->sendEventsBuffer();
    }
}

} // namespace game
