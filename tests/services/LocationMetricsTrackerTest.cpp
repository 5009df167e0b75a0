#include "services/LocationMetricsTracker.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceMetricsService.h"
#include "platform/sdk/ServiceJournal.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "platform/ui/Button.h"
#include "support/ContentDriver.h"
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

struct QuitCase {
    const char* name;
    bool leftByBack;
    const char* storedRecord; // under game_quit_key after the quit; empty for none
};

class LocationMetricsQuitTest : public LocationMetricsTrackerTest,
                                public ::testing::WithParamInterface<QuitCase> {};

// The player leaves the Forest by the bar's back button (or not) and quits the game: a location
// left is reported as "leave" at once and leaves no record for the next start.
TEST_P(LocationMetricsQuitTest, TheBarsBackButtonReportsALeaveAndAQuitAfterItStoresNothing) {
    const QuitCase& c = GetParam();
    auto& clock = e.system<plat::ClockService>().useTestClock();
    auto b = buildLocation(3, game::LocName::Forest);
    start(b);
    closeSpeech();
    clock.advance(plat::TimeSpan::fromSeconds(12));
    if (c.leftByBack) {
        test::ContentDriver(h).click(bar->backButton->gameObject());
        h.step(2);
        ASSERT_TRUE(maps->gameObject().activeSelf());
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().back().name, "level_finish");
        EXPECT_EQ(sent().back().values.dump(),
                  R"({"level_number":"6","level_name":"Forest","level_count":2,"result":"leave","time":12})");
    }
    const auto reported = sent().size();
    e.quit();
    EXPECT_EQ(sent().size(), reported); // a quit reports nothing itself
    EXPECT_EQ(PlayerPrefs::GetString(LocationMetricsTracker::NOT_PUBLISHED_DATA), c.storedRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, LocationMetricsQuitTest,
    ::testing::Values(QuitCase{"LeftByTheBackButton", true, ""},
                      QuitCase{"QuitInTheLocation", false,
                               R"({"level_number":6,"level_name":"Forest","level_count":2,"time":12,)"
                               R"("result":"closed_game"})"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
