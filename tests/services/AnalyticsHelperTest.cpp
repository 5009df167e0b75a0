/*
 * Starts the Firebase control object on an engine harness, makes static analytics and
 * remote-config calls, and compares what the recording services received with exact expected
 * values. Settings that shape the start-up (fetch status, server values, settings overrides,
 * dependency status) go in before start(), because the ten frames it steps are where the check and
 * the fetch play out. From then on the helper's calls land in the analytics event list and its
 * journal, while the getters of FirebaseControl show which configuration won. The Services object
 * built for a test or table row carries that whole state, so nothing is handed from one to the
 * next.
 */
#include "services/AnalyticsHelper.h"

#include "core/progress/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/ServiceJournal.h"
#include "platform/sdk/Settings.h"
#include "services/FirebaseControl.h"
#include "support/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::AnalyticsHelper;
using game::FirebaseControl;
using game::LocName;
using Event = plat::AnalyticsService::Event;

// A FirebaseControl started as the main scene starts it, on a harness of its own.
struct Services {
    // Must stay the first member: the two references below are taken from its engine, and members
    // are initialised in declaration order.
    test::GameHarness h;
    plat::AnalyticsService& analytics = h.engine().system<plat::AnalyticsService>();
    plat::RemoteConfigService& config = h.engine().system<plat::RemoteConfigService>();

    void start() {
        h.engine().createObject("FirebaseControl").addComponent<FirebaseControl>();
        // One frame is not enough, since the dependency check answers on a later frame than the
        // one that asked; ten leave room for that and for the remote fetch.
        h.step(10);
    }
};

TEST(AnalyticsHelperTest, NothingIsSentOrQueuedBeforeTheStartUpHasCompleted) {
    Services s;
    // No FirebaseControl exists yet at this point, so the helper has to cope with its absence as
    // well as with an unfinished start-up.
    AnalyticsHelper::logTutStarted();
    AnalyticsHelper::logLevelStarted(LocName::Backyard);
    s.start();
    ASSERT_TRUE(FirebaseControl::IsFirebaseReady());
    // Comparing the whole list proves both halves of the test name: the early calls were not sent,
    // and they were not held back and flushed once the start-up completed.
    EXPECT_EQ(s.analytics.events(), (std::vector<Event>{{"firebase_initialized", {}}}));
}

// One call on the helper with the full list of events it must produce, in order; an extra event
// fails the row just as a missing one does.
struct EventCase {
    const char* label;
    // Held as a function so that the call happens inside the loop, after the events have been
    // cleared, and not while the table is being built.
    std::function<void()> send;
    // The type of a parameter value counts too: text "75" and the integer 75 are different values,
    // which is why the rows spell out std::string and std::int64_t.
    std::vector<Event> expected;
};

TEST(AnalyticsHelperTest, EachOperationSendsItsNamesAndParametersInOrder) {
    Services s;
    s.start();
    using P = plat::AnalyticsService::Parameter;
    // Backyard has the value 1, so its first start sends loc_number "1" while a replay pass sends
    // the value plus one, level_passed_replay_2; PoliceRoom is 0 and sends "0". Blanks become
    // underscores where a mini-game name is part of the event name, but stay in parameter values.
    // Play-room names are cut to 39 characters: playroom_interstatial_ad_shown_flying_ball has 42
    // and loses "all", while the two names of exactly 39 arrive whole.
    const std::vector<EventCase> cases = {
        {"first play",
         [] { AnalyticsHelper::logLevelStarted(LocName::Backyard); },
         {{"level_started_by_name", {P{"loc_name", std::string("Backyard")}}},
          {"level_started_by_number", {P{"loc_number", std::string("1")}}}}},
        {"replay start",
         [] { AnalyticsHelper::logLevelStartedReplay(LocName::Backyard); },
         {{"level_started_replay_Backyard", {}}}},
        {"replay pass uses value plus one",
         [] { AnalyticsHelper::logLevelCompletedReplay(LocName::Backyard); },
         {{"level_passed_replay_Backyard", {}}, {"level_passed_replay_2", {}}}},
        {"first pass",
         [] { AnalyticsHelper::logLevelCompleted(LocName::PoliceRoom); },
         {{"level_passed_by_name", {P{"loc_name", std::string("PoliceRoom")}}},
          {"level_passed_by_number", {P{"loc_number", std::string("0")}}}}},
        {"play time twice",
         [] { AnalyticsHelper::logLocCompletionTime(LocName::Backyard, 75); },
         {{"level_Backyard_time", {P{"time_s", std::string("75")}}},
          {"level_Backyard_time", {P{"time_d", std::int64_t{75}}}}}},
        {"hint for the goal",
         [] { AnalyticsHelper::logHintUsed(LocName::Backyard, "CLUE"); },
         {{"hint_used", {P{"item_name", std::string("Backyard_CLUE")}}}}},
        {"hint market action",
         [] { AnalyticsHelper::logHintMarketAction("rewarded", LocName::Backyard, "item0"); },
         {{"hint_market_action", {P{"hint_purchased", std::string("rewarded_Backyard_item0")}}}}},
        {"found after a hint",
         [] { AnalyticsHelper::logItemFoundAfterHint(LocName::Backyard, "cup"); },
         {{"item_found_hint", {P{"item_name", std::string("Backyard_cup")}}}}},
        {"mini-game name with blanks",
         [] { AnalyticsHelper::logMiniGameUIAction("wires game", "HintRewardedUsed"); },
         {{"mini_game_wires_game_HintRewardedUsed", {}}}},
        {"skip from the market keeps its names",
         [] { AnalyticsHelper::LogGetSkipFromMarketPanel(LocName::Backyard, "wires game", "rewarded"); },
         {{"skip_get",
           {P{"location", std::string("Backyard")}, P{"gameName", std::string("wires game")},
            P{"action", std::string("rewarded")}}}}},
        {"mini-game start", [] { AnalyticsHelper::logMiniGameStarted(); }, {{"mini_game_started", {}}}},
        {"ads set-up",
         [] {
             // Each list entry becomes a parameter of its own, named adapter_ plus its index from
             // zero, so the order of the list decides the names.
             AnalyticsHelper::LogAdInitialized({"a_ready", "b_not_ready", "c_ready"});
         },
         {{"ad_initialized",
           {P{"adapter_0", std::string("a_ready")}, P{"adapter_1", std::string("b_not_ready")},
            P{"adapter_2", std::string("c_ready")}}}}},
        {"ad error without adapter",
         [] { AnalyticsHelper::LogAddLoadError("3", "rewarded", ""); },
         {{"ad_error",
           {P{"errorCode", std::string("3")}, P{"adType", std::string("rewarded")},
            P{"mediationFramework", std::string("nullEmpty")}}}}},
        {"long play-room name is cut",
         [] { AnalyticsHelper::LogPlayroomInterstatialAdShown(0); },
         {{"playroom_interstatial_ad_shown_flying_b", {}}}},
        {"39 characters arrive whole",
         [] { AnalyticsHelper::LogPlayroomLeaderboardOpened(0); },
         {{"playroom_leaderboard_opened_flying_ball", {}}}},
        {"39 characters arrive whole too",
         [] { AnalyticsHelper::LogPlayroomInterstatialAdShown(1); },
         {{"playroom_interstatial_ad_shown_platform", {}}}},
        {"play-room type without a name", [] { AnalyticsHelper::LogPlayroomMiniGameStarted(4); }, {{"", {}}}},
        {"play-room score",
         [] { AnalyticsHelper::LogPlayroomMiniGameEnd(3, 12); },
         {{"playroom_scored_ducks", {P{"score", std::int64_t{12}}}}}},
        {"tutorial", [] { AnalyticsHelper::logTutCompleted(); }, {{"tutorial_completed", {}}}},
    };
    for (const auto& c : cases) {
        // All rows share one started session; without this the first row would also see
        // firebase_initialized, and later rows the events of those before them.
        s.analytics.clearEvents();
        c.send();
        EXPECT_EQ(s.analytics.events(), c.expected) << c.label;
    }
}

TEST(AnalyticsHelperTest, EventsAreJournalledOneLineEach) {
    Services s;
    s.start();
    // This one call sends two events, first the seconds as text (time_s), then as a number
    // (time_d), so the journal's last line is the numeric one.
    AnalyticsHelper::logLocCompletionTime(LocName::Backyard, 3);
    const auto lines = plat::ServiceJournal::read(s.analytics.journal().file());
    // Three is the start-up event plus the two time events. The check is an ASSERT because back()
    // on an empty vector is undefined.
    ASSERT_GE(lines.size(), 3u);
    // Comparing the dumped text also pins the key order and shows that the number is written
    // without quotes.
    EXPECT_EQ(
        lines.back().dump(),
        R"({"call":"logEvent","name":"level_Backyard_time","parameters":[{"name":"time_d","value":3}]})");
}

// What the server holds and how the fetch ends, with the two values the game must then report.
struct RemoteCase {
    const char* label;
    // Turned into a FetchStatus in the loop below; any text other than "failure" or "pending"
    // counts as success, so a misspelt status would quietly test the wrong case.
    const char* fetchStatus;
    nlohmann::ordered_json server;
    int rewardedDelay;
    bool xmas;
};

TEST(FirebaseControlTest, RemoteValuesOverDefaultsOnlyAfterASuccessfulFetch) {
    // The first two rows offer XMAS_CHAPTER_SHOW 1 and still expect false, which shows that server
    // values are ignored until a fetch succeeds. After a success just 1 shows the chapter; 0 and 2
    // both hide it. A key the server leaves out keeps its default, so the rewarded delay stays 2
    // until the last row sends 30.
    const std::vector<RemoteCase> cases = {
        {"fetch fails: defaults", "failure", {{"XMAS_CHAPTER_SHOW", 1}}, 2, false},
        {"fetch pending: defaults", "pending", {{"XMAS_CHAPTER_SHOW", 1}}, 2, false},
        {"xmas 1 shows", "success", {{"XMAS_CHAPTER_SHOW", 1}}, 2, true},
        {"xmas 2 hides", "success", {{"XMAS_CHAPTER_SHOW", 2}}, 2, false},
        {"xmas 0 hides", "success", {{"XMAS_CHAPTER_SHOW", 0}, {"REWARDED_AD_DELAY", 30}}, 30, false},
    };
    for (const auto& c : cases) {
        Services s;
        // The comparison goes through std::string so that the text is compared and not the
        // pointers of two literals.
        s.config.setFetchStatus(
            c.fetchStatus == std::string("failure")   ? plat::RemoteConfigService::FetchStatus::Failure
            : c.fetchStatus == std::string("pending") ? plat::RemoteConfigService::FetchStatus::Pending
                                                      : plat::RemoteConfigService::FetchStatus::Success);
        s.config.setServerValues(c.server);
        s.start();
        EXPECT_EQ(FirebaseControl::GetTimeForRewarded(), c.rewardedDelay) << c.label;
        EXPECT_EQ(FirebaseControl::IsXmasAvailable(), c.xmas) << c.label;
    }
}

struct DefaultsCase {
    const char* label;
    // Null leaves the settings file as it is, which differs from an empty object: that one
    // overrides the section with one that has no keys.
    nlohmann::ordered_json fileDefaults; // the settings' "remoteConfigDefaults"
    int rewardedDelay;
    bool xmas;
};

// Without fetched values the game runs on the settings' defaults; the code's stand in only for a
// key the file lacks or gets wrong.
TEST(FirebaseControlTest, TheDefaultsInForceAreTheSettingsOnes) {
    // The fallback works key by key: with REWARDED_AD_DELAY missing, the delay is the code's 2
    // while XMAS_CHAPTER_SHOW 1 is still taken from the file. A value of the wrong type, "soon",
    // is treated like a missing one and also gives 2.
    const std::vector<DefaultsCase> cases = {
        {"as shipped", nullptr, 2, false},
        {"the file's values", {{"REWARDED_AD_DELAY", 45}, {"XMAS_CHAPTER_SHOW", 1}}, 45, true},
        {"a key missing", {{"XMAS_CHAPTER_SHOW", 1}}, 2, true},
        {"no section", nlohmann::ordered_json::object(), 2, false},
        {"a wrong type", {{"REWARDED_AD_DELAY", "soon"}, {"XMAS_CHAPTER_SHOW", 0}}, 2, false},
    };
    for (const auto& c : cases) {
        Services s;
        if (!c.fileDefaults.is_null()) {
            s.h.engine().system<plat::Settings>().setOverride(FirebaseControl::REMOTE_DEFAULTS_SETTING,
                                                              c.fileDefaults);
        }
        // A failed fetch keeps server values out, so whatever the getters return can come from the
        // defaults alone.
        s.config.setFetchStatus(plat::RemoteConfigService::FetchStatus::Failure);
        s.start();
        EXPECT_EQ(FirebaseControl::GetTimeForRewarded(), c.rewardedDelay) << c.label;
        EXPECT_EQ(FirebaseControl::IsXmasAvailable(), c.xmas) << c.label;
    }
}

TEST(FirebaseControlTest, AFailedDependencyCheckLeavesEverythingOffForTheRun) {
    Services s;
    s.analytics.setDependencyStatus("UnavailableMissing");
    s.start();
    // Thirty frames more than a normal start needs, to show that the check does not come good
    // later in the run.
    s.h.step(30);
    EXPECT_FALSE(FirebaseControl::IsFirebaseReady());
    // Zero and not the default 2: after a failed check even the defaults are not in force, unlike
    // after a failed fetch.
    EXPECT_EQ(FirebaseControl::GetTimeForRewarded(), 0);
    EXPECT_FALSE(FirebaseControl::IsXmasAvailable());
    AnalyticsHelper::logTutStarted();
    EXPECT_TRUE(s.analytics.events().empty());
}

TEST(FirebaseControlTest, TheCheckAnswersOnALaterFrameAndASecondInstanceRemovesItself) {
    Services s;
    auto& go = s.h.engine().createObject("FirebaseControl");
    go.addComponent<FirebaseControl>();
    // A single frame lets the component ask for the dependency check but not yet receive the
    // answer.
    s.h.step();
    EXPECT_FALSE(FirebaseControl::IsFirebaseReady()); // not inside the frame that asked
    s.h.step(5);
    EXPECT_TRUE(FirebaseControl::IsFirebaseReady());
    // Remembered before the second instance exists, so that the comparison below can tell whether
    // the newcomer took over the shared slot.
    FirebaseControl* first = FirebaseControl::shared();
    s.h.engine().createObject("FirebaseControl").addComponent<FirebaseControl>();
    s.h.step(10);
    EXPECT_EQ(FirebaseControl::shared(), first);
    int initialised = 0;
    for (const auto& e : s.analytics.events()) {
        // The comparison yields a bool that adds 1 for each match; a second instance that ran the
        // start-up before removing itself would bring the total to 2.
        initialised += e.name == "firebase_initialized";
    }
    EXPECT_EQ(initialised, 1);
}

} // namespace
