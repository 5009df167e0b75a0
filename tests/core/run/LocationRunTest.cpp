/*
 * Plays a location from its start to its release and checks what the run leaves in PlayerPrefs,
 * the log, the metrics and the scene. The usual path is buildLocation, start, closeSpeech for the
 * opening line, found() on the findables, a wait of kLastItemShow, then finish() on the goal and
 * closeSpeech for the closing line. Each find sets one bit of the location's state, and the goal
 * is activated once that state equals the full mask and the opening line is closed. Further tests
 * break this path by resuming, replaying, leaving early or ending twice, and two tables cover
 * which run and which map are picked.
 */
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/sdk/DeviceMetricsService.h"
#include "services/LocationReports.h"
#include "services/LocPlayTimeTracker.h"
#include "support/LocationRunFixture.h"

namespace {

using game::DataManager;
using game::LocName;
using game::MapType;
using game::PlayerPrefs;

class LocationRunTest : public test::LocationRunFixture {};

TEST_F(LocationRunTest, FirstPlayFindsAllActivatesGoalOnceSavesAndSendsEventsInOrder) {
    auto b = buildLocation();
    // The end of the run releases the location, so b.location must not be followed after that. The
    // handle can still be asked, and it turns false once the object is gone.
    plat::Handle<plat::GameObject> root(b.location->gameObject());
    start(b);
    EXPECT_TRUE(b.location->gameObject().activeSelf());
    // The bar is bound to the three findables and the goal.
    EXPECT_EQ(bar->uiItems[2]->findable(), b.findables[2]);
    EXPECT_FALSE(bar->uiItems[3]->gameObject().activeSelf());
    // The three findables take indices 0 to 2 on the bar, so the goal's item follows them at 3.
    EXPECT_EQ(bar->lastItem->index, 3);
    closeSpeech(); // the opening monologue
    EXPECT_TRUE(gm->game()->IsLocationStarted());
    EXPECT_TRUE(startScrollRunning());

    // Findable i adds bit i, so the state grows 1, 3, 7. The stored key is compared after each
    // find because progress has to be saved at once, not at the end of the run.
    for (auto* f : b.findables) {
        f->found();
        EXPECT_EQ(PlayerPrefs::GetInt("location_state_Backyard"), gm->game()->locationState());
    }
    h.step();
    EXPECT_EQ(b.goal->activations, 0); // the bar's last-item show runs first
    h.runFor(kLastItemShow);
    EXPECT_EQ(b.goal->activations, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("location_state_Backyard"), 7);
    // A full mask means that all items are found, not that the location is completed. Completion
    // is saved when the goal has finished and the closing line is closed.
    EXPECT_FALSE(DataManager::IsLocationCompleted(LocName::Backyard));

    b.goal->finish(true);
    closeSpeech(); // the closing monologue
    EXPECT_TRUE(DataManager::IsLocationCompleted(LocName::Backyard));
    EXPECT_FALSE(root); // released
    EXPECT_TRUE(maps->gameObject().activeSelf());
    EXPECT_FALSE(bar->gameObject().activeSelf());
    auto* reports = e.findObjectOfType<game::LocationReports>();
    ASSERT_NE(reports, nullptr);
    ASSERT_NE(reports->locPlayTimeTracker(), nullptr);
    EXPECT_FALSE(reports->locPlayTimeTracker()->stopwatch().isRunning());
    // The stopwatch has stopped by now, so this reading equals the one the events were made from.
    // They carry whole seconds, and the cast below cuts the fraction in the same way: 7.9 gives
    // "7".
    const double played = reports->locPlayTimeTracker()->stopwatch().elapsedSeconds();
    EXPECT_GT(played, kLastItemShow);
    const std::string playSeconds = std::to_string(static_cast<int>(played));
    // The whole list is compared, so an extra, missing or swapped event fails the test. Note that
    // the bar's two Activate lines come before the item_found event of the third find, and that
    // the level's time is sent twice, as time_s and as time_d.
    EXPECT_EQ(
        logged({"ANALYTICS", "LB__", "LOC__"}),
        (std::vector<std::string>{
            "ANALYTICS level_started_by_name loc_name=Backyard",
            "ANALYTICS level_started_by_number loc_number=1", "ANALYTICS item_found item_name=Backyard_item0",
            "ANALYTICS item_found item_name=Backyard_item1", "LB__ Activate Item 1", "LB__ Activate Item 2",
            "ANALYTICS item_found item_name=Backyard_item2",
            "ANALYTICS clue_available_ item_name=Backyard_Goal",
            "ANALYTICS clue_found item_name=Backyard_Goal", "LOC__ locationEnded, loc: Backyard",
            "ANALYTICS level_passed_by_name loc_name=Backyard",
            "ANALYTICS level_passed_by_number loc_number=1",
            "ANALYTICS level_Backyard_time time_s=" + playSeconds,
            "ANALYTICS level_Backyard_time time_d=" + playSeconds}));
    const auto& metrics = e.system<plat::DeviceMetricsService>().sent();
    // The size is asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(metrics.size(), 2u);
    EXPECT_EQ(metrics[0].name, "level_start");
    // The dump fixes key order and value types as well: level_number is a string, while level_name
    // and level_count are numbers.
    EXPECT_EQ(metrics[0].values.dump(), R"({"level_number":"2","level_name":1,"level_count":1})");
    EXPECT_EQ(metrics[1].name, "level_finish");
    EXPECT_EQ(metrics[1].values["result"], "win");
    EXPECT_EQ(metrics[1].values["level_count"], 1);
}

TEST_F(LocationRunTest, ResumedFirstPlayRestoresTheStoredMask) {
    PlayerPrefs::SetInt("location_state_Backyard", 5); // findables 0 and 2
    // With four findables the full mask is 1+2+4+8 = 15. The stored 5 is 1+4, so items 1 and 3 are
    // still open and the goal must stay inactive.
    auto b = buildLocation(4);
    start(b);
    EXPECT_TRUE(b.findables[0]->isFound());
    EXPECT_FALSE(b.findables[1]->isFound());
    EXPECT_TRUE(b.findables[2]->isFound());
    // A find restored from the stored mask counts as found but not as currently found, so the two
    // questions must not be swapped for one another.
    EXPECT_FALSE(b.findables[0]->isCurrentlyFound());
    EXPECT_EQ(gm->game()->locationState(), 5);
    EXPECT_EQ(gm->game()->showLastElementCondition(), 15);
    closeSpeech();
    EXPECT_TRUE(startScrollRunning());
    EXPECT_EQ(b.goal->activations, 0);
}

TEST_F(LocationRunTest, ResumedWithEverythingFoundActivatesTheGoalAfterTheOpeningLine) {
    // The default location has three findables, so 7 is its full mask and the run starts with
    // nothing left to find.
    PlayerPrefs::SetInt("location_state_Backyard", 7);
    auto b = buildLocation();
    start(b);
    h.step(5);
    EXPECT_EQ(b.goal->activations, 0); // waits for the start
    closeSpeech();
    EXPECT_FALSE(startScrollRunning()); // nothing left to find
    // The wait is split to look inside the show: 1.7 seconds before its end the papers are still
    // visible, and the second part brings the total to exactly kLastItemShow.
    h.runFor(kLastItemShow - 1.7f);
    EXPECT_TRUE(bar->papersSkAnim->gameObject().activeSelf()); // the show runs
    h.runFor(1.7f);
    EXPECT_EQ(b.goal->activations, 1);
    EXPECT_FALSE(bar->papersSkAnim->gameObject().activeSelf()); // flown by
    EXPECT_TRUE(bar->lastItem->gameObject().activeSelf());
}

TEST_F(LocationRunTest, FindBeforeTheOpeningLineClosesActivatesOnlyAfterIt) {
    auto b = buildLocation(1);
    start(b);
    b.findables[0]->found();
    // With a single findable this find already completes the mask. The ten steps show that the
    // goal is held back by the open line, not merely by a frame or two of delay.
    h.step(10);
    EXPECT_EQ(b.goal->activations, 0);
    closeSpeech();
    h.runFor(kLastItemShow);
    EXPECT_EQ(b.goal->activations, 1);
}

TEST_F(LocationRunTest, ReplayCountsFromNothingSendsReplayEventsAndLeavesStoredKeys) {
    PlayerPrefs::SetInt("location_state_Backyard", 7);
    // The completed key is what turns this run into a replay. With the full mask alone it would
    // resume as a first play and activate the goal after the opening line.
    PlayerPrefs::SetInt("location_completed_Backyard", 1);
    auto b = buildLocation();
    start(b);
    for (auto* f : b.findables) {
        EXPECT_TRUE(f->isFound());
    }
    // In a replay the findables report found from the earlier play, yet the run's own state starts
    // at 0. What isFound() answers therefore says nothing about the progress of a replay.
    EXPECT_EQ(gm->game()->locationState(), 0);
    closeSpeech();
    // The middle item goes first to show that the state is a mask and not a count: item 1 gives 2,
    // then items 0 and 2 add 1 and 4 to reach 7.
    b.findables[1]->found();
    EXPECT_EQ(gm->game()->locationState(), 2);
    b.findables[0]->found();
    b.findables[2]->found();
    h.runFor(kLastItemShow);
    EXPECT_EQ(b.goal->activations, 1);
    // No mask of three findables can be 99, as the highest is 7, so a write by the ending would
    // show in the check below.
    PlayerPrefs::SetInt("location_state_Backyard", 99); // a replay writes neither key
    b.goal->finish(true);
    closeSpeech();
    EXPECT_EQ(PlayerPrefs::GetInt("location_state_Backyard"), 99);
    EXPECT_TRUE(plat::Log::contains("ANALYTICS level_started_replay_Backyard"));
    EXPECT_TRUE(plat::Log::contains("ANALYTICS level_passed_replay_Backyard"));
    EXPECT_TRUE(plat::Log::contains("ANALYTICS level_passed_replay_2"));
}

TEST_F(LocationRunTest, BackButtonReleasesWithoutCompletionAndKeepsFinds) {
    auto b = buildLocation();
    start(b);
    closeSpeech();
    b.findables[0]->found();
    b.findables[1]->found();
    plat::Handle<plat::GameObject> root(b.location->gameObject());
    gm->backButtonClicked();
    h.step();
    EXPECT_FALSE(root);
    // Items 0 and 1 give 1+2 = 3. Leaving early keeps this partial mask, which a later first play
    // can resume from.
    EXPECT_EQ(PlayerPrefs::GetInt("location_state_Backyard"), 3);
    EXPECT_FALSE(DataManager::IsLocationCompleted(LocName::Backyard));
    // The text is a common beginning of the by_name, by_number and replay events, so one check
    // rules out all three.
    EXPECT_FALSE(plat::Log::contains("ANALYTICS level_passed"));
    EXPECT_TRUE(maps->gameObject().activeSelf());
}

TEST_F(LocationRunTest, GoalWithoutClueEndsWithoutCompletion) {
    auto b = buildLocation(1);
    start(b);
    closeSpeech();
    b.findables[0]->found();
    h.runFor(kLastItemShow);
    // The argument tells whether the clue was found. With false the run still ends after its
    // closing line, but completion is not saved, while the mask of the single find stays at 1.
    b.goal->finish(false);
    closeSpeech();
    EXPECT_FALSE(DataManager::IsLocationCompleted(LocName::Backyard));
    EXPECT_EQ(PlayerPrefs::GetInt("location_state_Backyard"), 1);
}

// Whether the goal reports twice or content ends the location as well, the run ends once: one
// closing line, one save, one set of finish events and metrics, one map.
TEST_F(LocationRunTest, ASecondLocationEndIsIgnored) {
    for (bool fromContent : {false, true}) {
        SCOPED_TRACE(fromContent ? "content ends it too" : "the goal reports twice");
        // The first pass leaves the location completed. Without this reset the second pass would
        // be a replay, which sends level_passed_replay events in place of the level_passed_by_name
        // counted below.
        DataManager::SaveLocationCompleted(LocName::Backyard, false);
        auto b = buildLocation(1);
        start(b);
        closeSpeech();
        b.findables[0]->found();
        h.runFor(kLastItemShow);
        // Dropping the log here keeps the events of the start and of the previous pass out of the
        // counts. The metrics list is not cleared, so its size is noted and compared as a
        // difference.
        plat::Log::clearRecent();
        const std::size_t metricsBefore = e.system<plat::DeviceMetricsService>().sent().size();
        b.goal->finish(true);
        if (fromContent) {
            // The second end comes while the closing line is still open, before the first one has
            // completed. It passes false on purpose: completion must still be saved from the first
            // end's true.
            b.location->locEndPoint(false);
        } else {
            b.goal->finish(true);
        }
        closeSpeech();
        // One closeSpeech was enough, so the second end has not queued another closing line.
        EXPECT_FALSE(speech->isOpened());
        EXPECT_TRUE(DataManager::IsLocationCompleted(LocName::Backyard));
        EXPECT_TRUE(maps->gameObject().activeSelf());
        EXPECT_EQ(logged({"LOC__ locationEnded"}).size(), 1u);
        EXPECT_EQ(logged({"ANALYTICS clue_found"}).size(), 1u);
        EXPECT_EQ(logged({"ANALYTICS level_passed_by_name"}).size(), 1u);
        EXPECT_EQ(e.system<plat::DeviceMetricsService>().sent().size(), metricsBefore + 1);
        EXPECT_EQ(logged({"LOC__ Backyard has already ended; a second end is ignored"}).size(), 1u);
    }
}

TEST_F(LocationRunTest, ThirtyTwoFindablesGiveTheFullMask) {
    auto b = buildLocation(32);
    start(b);
    // Thirty-two findables use every bit of the int, including the sign bit, so the full mask
    // reads as -1. Code that tests for a positive mask, or builds it by shifting 1 by 32, would
    // break here.
    EXPECT_EQ(gm->game()->showLastElementCondition(), -1);
    closeSpeech();
    for (auto* f : b.findables) {
        f->found();
    }
    h.runFor(kLastItemShow);
    EXPECT_EQ(PlayerPrefs::GetInt("location_state_Backyard"), -1);
    EXPECT_EQ(b.goal->activations, 1);
}

TEST_F(LocationRunTest, BackButtonDuringTheGoalWaitLeavesNothingForTheNextRun) {
    auto first = buildLocation(1);
    start(first);
    first.findables[0]->found(); // the goal waits for the opening line
    gm->backButtonClicked();
    h.step();
    // The second run uses another location so that it has its own state key and cannot resume from
    // the find made in Backyard. Its findable is left alone, so an activation could come just from
    // the first run's wait.
    auto second = buildLocation(1, LocName::LivingRoom);
    start(second);
    closeSpeech();
    h.runFor(kLastItemShow);
    EXPECT_EQ(second.goal->activations, 0); // the first run's wait died with it
}

// One row of the table: the map passed to StartGame and the run expected for it. The test compares
// run with "codeItem" and "prequel", and any other word stands for the main run.
struct RunCase {
    MapType map;
    const char* run;
};

class StartGameChoiceTest : public test::LocationRunFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(StartGameChoiceTest, PicksTheRunByMapType) {
    auto b = buildLocation();
    gm->StartGame(GetParam().map, b.location);
    const std::string run = GetParam().run;
    // The casts give the branches of the conditional one common pointer type, since the runs are
    // held as different classes.
    game::Game* expected = run == "codeItem"  ? static_cast<game::Game*>(gm->gameCodeItem.get())
                           : run == "prequel" ? static_cast<game::Game*>(gm->gamePrequel.get())
                                              : gm->gameMain.get();
    EXPECT_EQ(gm->game(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, StartGameChoiceTest,
                         ::testing::Values(RunCase{MapType::MapCodeItem, "codeItem"},
                                           RunCase{MapType::MapPartPrequel, "prequel"},
                                           RunCase{MapType::MapPart_3, "main"},
                                           RunCase{MapType::MapXmas, "main"},
                                           RunCase{MapType::MapDefault, "main"}));

// One row of the remapping table: the map asked for, the two pieces of stored progress that can
// redirect it, and the map that must open.
struct OpenMapCase {
    MapType asked;
    bool huntRunning;
    bool allCollected;
    MapType opened;
};

class OpenMapTest : public test::LocationRunFixture, public ::testing::WithParamInterface<OpenMapCase> {};

TEST_P(OpenMapTest, RemapsTheDefaultAndCodeItemMaps) {
    const auto c = GetParam();
    DataManager::SaveCodeItemInProgressFlag(c.huntRunning);
    // 31 has all five low bits set and stands for the full set, while 3 has two of them and leaves
    // the set incomplete.
    PlayerPrefs::SetInt("bunker_code_items_state", c.allCollected ? 31 : 3);
    gm->OpenMap(c.asked, false);
    EXPECT_EQ(maps->mapType, c.opened);
    EXPECT_EQ(gm->currentMapTypeActive(), c.opened);
}

// The default map gives way to the code item map while the hunt runs, and the code item map gives
// way to the default one when all is collected. The last two rows set one of these conditions for
// other maps, which must open unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenMapTest,
    ::testing::Values(OpenMapCase{MapType::MapDefault, true, false, MapType::MapCodeItem},
                      OpenMapCase{MapType::MapDefault, false, false, MapType::MapDefault},
                      OpenMapCase{MapType::MapCodeItem, false, true, MapType::MapDefault},
                      OpenMapCase{MapType::MapCodeItem, false, false, MapType::MapCodeItem},
                      OpenMapCase{MapType::MapPart_3, true, false, MapType::MapPart_3},
                      OpenMapCase{MapType::MapXmas, false, true, MapType::MapXmas}));

TEST_F(LocationRunTest, StartGamePutsTheCameraBackWhereTheSceneStarted) {
    h.step(); // the hub notes the camera's start
    auto* cam = gm->mainCamera.get();
    const glm::vec3 origin = cam->transform().position();
    const float size = cam->orthographicSize();
    // The camera is moved and zoomed first, as otherwise the checks would pass without any reset.
    // Its z is kept, so just x, y and the size have to be restored.
    cam->transform().setPosition({4, 3, origin.z});
    cam->setOrthographicSize(2.0f);
    auto b = buildLocation();
    gm->StartGame(MapType::MapDefault, b.location);
    EXPECT_EQ(cam->transform().position(), origin);
    EXPECT_EQ(cam->orthographicSize(), size);
}

TEST_F(LocationRunTest, CodeItemRunActivatesTheGoalAtOnceAndUsesItsCaption) {
    // The two captions differ so that the check at the end can tell which of them the bar took.
    gm->gameTexts.lastItemUIText = {"UI", "last_item"};
    gm->gameTexts.codeItemUIText = {"UI", "code_item"};
    // With no findables the full mask is 0, which is also the state of a location that has nothing
    // stored. The run's usual check for completeness therefore succeeds too and activates the goal
    // a second time.
    auto b = buildLocation(0, LocName::CI_Backyard);
    gm->StartGame(MapType::MapCodeItem, b.location);
    EXPECT_EQ(b.goal->activations, 1); // before the wait and the set-up
    h.runFor(0.12f);
    EXPECT_EQ(b.goal->activations, 2); // the stored mask equals the empty all-found mask
    EXPECT_EQ(bar->lastItem->currentLocalizeString, gm->gameTexts.codeItemUIText);
    EXPECT_TRUE(bar->lastItem->gameObject().activeSelf()); // shown alone, no show
}

} // namespace
