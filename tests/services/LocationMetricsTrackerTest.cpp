#include "services/LocationMetricsTracker.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceMetricsService.h"
#include "platform/sdk/ServiceJournal.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "support/LocationRunFixture.h"

#include <gtest/gtest.h>

namespace {

using game::LocationMetricsTracker;
using game::PlayerPrefs;

class LocationMetricsTrackerTest : public test::LocationRunFixture {
protected:
    LocationMetricsTracker& tracker() { return *e.findObjectOfType<LocationMetricsTracker>(); }
    const std::vector<plat::DeviceMetricsService::Event>& sent() {
        return e.system<plat::DeviceMetricsService>().sent();
    }
};

TEST_F(LocationMetricsTrackerTest, AQuitRecordIsReportedBeforeTheNextStartAndSurvivesInTheJournal) {
    auto& clock = e.system<plat::ClockService>().useTestClock();
    auto b = buildLocation(3, game::LocName::Forest);
    tracker().LocationStarted(b.location);
    clock.advance(plat::TimeSpan::fromSeconds(30));
    tracker().onAppQuit();
    EXPECT_EQ(PlayerPrefs::GetString(LocationMetricsTracker::NOT_PUBLISHED_DATA),
              R"({"level_number":6,"level_name":"Forest","level_count":2,"time":30,"result":"closed_game"})");

    tracker().LocationStarted(b.location);
    ASSERT_GE(sent().size(), 3u);
    const auto& finish = sent()[sent().size() - 2];
    EXPECT_EQ(finish.name, "level_finish");
    EXPECT_EQ(
        finish.values.dump(),
        R"({"level_number":"6","level_name":"Forest","level_count":2,"result":"closed_game","time":30})");
    EXPECT_EQ(sent().back().name, "level_start");
    EXPECT_FALSE(PlayerPrefs::HasKey(LocationMetricsTracker::NOT_PUBLISHED_DATA));
    // What was reported is on disk already, line by line.
    const auto lines = plat::ServiceJournal::read(e.system<plat::DeviceMetricsService>().journal().file());
    EXPECT_GE(lines.size(), 6u);
}

TEST_F(LocationMetricsTrackerTest, ACorruptQuitRecordIsLoggedDeletedAndTheStartGoesOn) {
    for (const char* stored : {"{not json", R"({"level_number":"6"})", "[]", ""}) {
        PlayerPrefs::SetString(LocationMetricsTracker::NOT_PUBLISHED_DATA, stored);
        plat::Log::clearRecent();
        auto before = sent().size();
        auto b = buildLocation();
        tracker().LocationStarted(b.location);
        EXPECT_TRUE(plat::Log::contains("stored quit record is not readable")) << stored;
        EXPECT_FALSE(PlayerPrefs::HasKey(LocationMetricsTracker::NOT_PUBLISHED_DATA)) << stored;
        ASSERT_EQ(sent().size(), before + 1) << stored;
        EXPECT_EQ(sent().back().name, "level_start") << stored;
    }
}

TEST_F(LocationMetricsTrackerTest, PausedTimeLeavesAWinButStaysInALeave) {
    auto& clock = e.system<plat::ClockService>().useTestClock();
    auto b = buildLocation();
    for (bool leave : {false, true}) {
        tracker().LocationStarted(b.location);
        clock.advance(plat::TimeSpan::fromSeconds(10));
        tracker().onAppPaused(true);
        clock.advance(plat::TimeSpan::fromSeconds(30));
        tracker().onAppPaused(false);
        if (leave) {
            tracker().OnBackClicked();
            EXPECT_EQ(sent().back().values["result"], "leave");
            EXPECT_EQ(sent().back().values["time"], 40);
        } else {
            tracker().LocationFinished(b.location);
            EXPECT_EQ(sent().back().values["result"], "win");
            EXPECT_EQ(sent().back().values["time"], 10);
        }
    }
}

} // namespace
