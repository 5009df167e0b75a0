/*
 * Plays locations on a clock the tests move by hand and checks which metric events the tracker
 * sends and what it keeps in PlayerPrefs. A start sends level_start, and a win or a leave sends
 * level_finish at once. Quitting in the middle of a location sends nothing but stores a record,
 * which the next start reports before its own event and then deletes. Other tests feed that start
 * damaged records, out-of-range numbers and extreme play counts, and expect it to go on all the
 * same.
 */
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
    // Looks the tracker up in the scene on each call and dereferences the result, so the fixture's
    // scene must contain one.
    LocationMetricsTracker& tracker() { return *e.findObjectOfType<LocationMetricsTracker>(); }
    // A reference to the service's own list, so it grows as events are sent; tests that need an
    // earlier size copy it first.
    const std::vector<plat::DeviceMetricsService::Event>& sent() {
        return e.system<plat::DeviceMetricsService>().sent();
    }
};

TEST_F(LocationMetricsTrackerTest, AQuitRecordIsReportedBeforeTheNextStartAndSurvivesInTheJournal) {
    // This clock moves only through advance(), which makes the reported times exact whatever the
    // frames take.
    auto& clock = e.system<plat::ClockService>().useTestClock();
    auto b = buildLocation(3, game::LocName::Forest);
    tracker().LocationStarted(b.location);
    clock.advance(plat::TimeSpan::fromSeconds(30));
    tracker().onAppQuit();
    // The stored record holds level_number as the number 6, while the event built from it below
    // carries the text "6".
    EXPECT_EQ(PlayerPrefs::GetString(LocationMetricsTracker::NOT_PUBLISHED_DATA),
              R"({"level_number":6,"level_name":"Forest","level_count":2,"time":30,"result":"closed_game"})");

    tracker().LocationStarted(b.location);
    // The first start, the late finish and the second start make three. It also guards the size()
    // - 2 index on the next line against wrapping round.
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
    // Text that does not parse, an object without the other fields, JSON that is no object, and an
    // empty entry all have to end the same way.
    for (const char* stored : {"{not json", R"({"level_number":"6"})", "[]", ""}) {
        PlayerPrefs::SetString(LocationMetricsTracker::NOT_PUBLISHED_DATA, stored);
        plat::Log::clearRecent();
        auto before = sent().size();
        auto b = buildLocation();
        tracker().LocationStarted(b.location);
        EXPECT_TRUE(plat::Log::contains("stored quit record is not readable")) << stored;
        EXPECT_FALSE(PlayerPrefs::HasKey(LocationMetricsTracker::NOT_PUBLISHED_DATA)) << stored;
        // Exactly one event more: the unreadable record gives no level_finish, yet the level_start
        // is still sent.
        ASSERT_EQ(sent().size(), before + 1) << stored;
        EXPECT_EQ(sent().back().name, "level_start") << stored;
    }
}

// Numbers a quit record of this game never holds: beyond an int, read by the JSON reader as
// negative (2^64 - 1 is -1 as a signed number), or below zero. The record goes with a line naming
// the field; an extreme that is in range is reported.
TEST_F(LocationMetricsTrackerTest, AQuitRecordWithANumberOutOfRangeIsDroppedNamingTheField) {
    struct Case {
        const char* field;
        const char* value;
        // Whether the record is still good enough to be reported; the limits are 0 and 2147483647,
        // both included.
        bool kept;
    };
    const Case cases[] = {
        {"level_number", "18446744073709551615", false},
        {"level_number", "-3", false},
        {"level_count", "2147483648", false},
        {"level_count", "-1", false},
        {"time", "-1", false},
        {"time", "-9223372036854775808", false},
        {"time", "2147483647", true},
        {"level_number", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        nlohmann::ordered_json record = {{"level_number", 6},
                                         {"level_name", "Forest"},
                                         {"level_count", 2},
                                         {"time", 30},
                                         {"result", "closed_game"}};
        // The value is spliced into the dumped text, so its digits reach the reader exactly as
        // written in the table. For "time" the search finds "time": and replaces the 30 up to the
        // next comma or brace with, say, 2147483647.
        const std::string stored = [&] {
            std::string text = record.dump();
            const std::string key = std::string("\"") + c.field + "\":";
            const auto at = text.find(key) + key.size();
            return text.replace(at, text.find_first_of(",}", at) - at, c.value);
        }();
        PlayerPrefs::SetString(LocationMetricsTracker::NOT_PUBLISHED_DATA, stored);
        plat::Log::clearRecent();
        const auto before = sent().size();
        auto b = buildLocation();
        tracker().LocationStarted(b.location);
        // A kept record adds level_finish and level_start, a dropped one level_start alone.
        EXPECT_EQ(sent().size(), before + (c.kept ? 2 : 1)) << stored;
        EXPECT_EQ(plat::Log::contains(std::string("quit record: '") + c.field + "' is out of range"),
                  !c.kept);
        EXPECT_FALSE(PlayerPrefs::HasKey(LocationMetricsTracker::NOT_PUBLISHED_DATA));
        if (c.kept) {
            EXPECT_EQ(sent()[before].name, "level_finish");
            // The event sends level_number as text, so its dump has quotes around the 0; the time
            // is sent as a number and has none.
            EXPECT_EQ(sent()[before].values[c.field].dump(), c.field == std::string("level_number")
                                                                 ? std::string("\"") + c.value + "\""
                                                                 : std::string(c.value));
        }
    }
}

// The play count is stored after each start: at the int ceiling it stays there, below one it was
// never this game's and counting starts again.
TEST_F(LocationMetricsTrackerTest, AStoredPlayCountAtTheEdgesNeitherOverflowsNorGoesNegative) {
    struct Case {
        int stored;
        int reported;
        int storedAfter;
    };
    // At the ceiling the count is reported and stored unchanged, since adding one would overflow
    // an int. Both -5 and 0 count as a first play: 1 is reported and 2 is stored for the next
    // start.
    for (const Case& c : {Case{2147483647, 2147483647, 2147483647}, Case{-5, 1, 2}, Case{0, 1, 2}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt(LocationMetricsTracker::GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC, c.stored);
        // Made after the count is stored, so that this tracker works from the row's number and not
        // from one left by an earlier start.
        auto& fresh = e.createObject("Tracker").addComponent<LocationMetricsTracker>();
        auto b = buildLocation();
        fresh.LocationStarted(b.location);
        EXPECT_EQ(sent().back().name, "level_start");
        EXPECT_EQ(sent().back().values["level_count"], c.reported);
        EXPECT_EQ(PlayerPrefs::GetInt(LocationMetricsTracker::GAME_PLAYED_COUNT_KEY_FOR_APP_METRIC),
                  c.storedAfter);
        // Removed before the next row adds its own tracker, so that they do not pile up in the
        // scene.
        e.destroy(fresh.gameObject());
        h.step();
    }
}

TEST_F(LocationMetricsTrackerTest, PausedTimeLeavesAWinButStaysInALeave) {
    auto& clock = e.system<plat::ClockService>().useTestClock();
    auto b = buildLocation();
    // Both rounds last 40 seconds, 30 of them paused: the win reports 40 - 30 = 10, the leave
    // reports the full 40.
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
    // Compared as exact text, so the order of the fields is part of the check.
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
        // Clicks the real button instead of calling the tracker, so the test also covers the
        // wiring from the bar to the report.
        test::ContentDriver(h).click(bar->backButton->gameObject());
        h.step(2);
        ASSERT_TRUE(maps->gameObject().activeSelf());
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().back().name, "level_finish");
        EXPECT_EQ(sent().back().values.dump(),
                  R"({"level_number":"6","level_name":"Forest","level_count":2,"result":"leave","time":12})");
    }
    // Taken after the optional leave, so the check below holds for both rows: in one the last
    // event is the leave, in the other the location is still open.
    const auto reported = sent().size();
    e.quit();
    EXPECT_EQ(sent().size(), reported); // a quit reports nothing itself
    // After a leave there is no open location, so the quit has nothing to record; otherwise it
    // stores the 12 seconds played, with the result closed_game.
    EXPECT_EQ(PlayerPrefs::GetString(LocationMetricsTracker::NOT_PUBLISHED_DATA), c.storedRecord);
}

// The last argument names each test after its row. GoogleTest accepts only letters, digits and
// underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Leaving, LocationMetricsQuitTest,
    ::testing::Values(QuitCase{"LeftByTheBackButton", true, ""},
                      QuitCase{"QuitInTheLocation", false,
                               R"({"level_number":6,"level_name":"Forest","level_count":2,"time":12,)"
                               R"("result":"closed_game"})"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
