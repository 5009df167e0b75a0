/*
 * Drives the play room's TV through its screens with a fake cartridge game and fake ads, and
 * checks its states, labels, stored bests, analytics events and ad timing. Most tests call
 * openRoom(), then prepare() to reach the start screen and play() to begin a run; points and the
 * run's end then go through the fake game to the listener it got at its start. The pause between
 * ads is measured on a test wall clock that is moved by hand, while screen changes are awaited by
 * stepping the engine.
 */
#include "playroom/tv/PlayRoomTV.h"

#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "platform/ui/TextMesh.h"
#include "playroom/common/IGamePlayListener_Playroom.h"
#include "playroom/common/IGamePlayProvider_Playroom.h"
#include "playroom/room/PlayroomCartridge.h"
#include "playroom/room/PlayRoomController.h"
#include "playroom/room/PlayRoomScene.h"
#include "playroom/tv/LeaderboardScore.h"
#include "playroom/tv/PlayRoomDataSaver.h"
#include "services/AdsManager.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using game::LocName;
using game::PlayRoom::IGameplayListener;
using game::PlayRoom::IGamePlayListener_Playroom;
using game::PlayRoom::MiniGameType;
using game::PlayRoom::PlayRoomDataSaver;
using game::PlayRoom::PlayRoomTV;
using game::PlayRoom::TvState;

// A cartridge game that only counts what its host asks of it; the test plays its runs.
class FakeCartridgeGame : public plat::Component, public game::PlayRoom::IGamePlayProvider_Playroom {
public:
    MiniGameType type = MiniGameType::FloppyBall;
    // Seconds that must pass between ads; the tests use -1 for an ad after every run.
    int adSeconds = 120;
    // Like the ducks: zero the host's score right after reporting the end.
    bool zeroesScoreAtEnd = false;
    int starts = 0;
    int restarts = 0;
    int closes = 0;
    // Null until StartGame; score() and finish() go through it, so a run must have been started
    // first. It stays set after the run, which lets a test send points to a TV that is already
    // off.
    IGameplayListener* host = nullptr;

    // The finished callback is ignored: this fake reports its end through the listener alone.
    void StartGame(IGameplayListener& listener, game::PlayRoom::GameFinishedCallback) override {
        host = &listener;
        ++starts;
    }
    void RestartGame() override { ++restarts; }
    MiniGameType GetGameType() override { return type; }
    void CloseGame() override { ++closes; }
    std::string GetGameNameForUI() override { return "FAKE"; }
    game::SoundCommon GetBackgroundMusic() override { return {}; }
    int GetDurationInSecondsBetweenAd() override { return adSeconds; }

    void score(int delta) { host->OnScoreReceived(delta, type); }
    void finish() {
        host->OnGameFinished();
        // Sends the negative of whatever score the host holds at that moment, so a held 50 goes
        // out as a delta of -50. It comes after OnGameFinished on purpose, to reach the host while
        // it may still be waiting for an ad.
        if (zeroesScoreAtEnd) {
            host->OnScoreReceived(-host->GetScore(), type);
        }
    }
};

// An interstitial that is either not loaded (the run's end goes on at once) or showing until the
// test closes it.
class FakeAds : public game::AdsManager {
public:
    bool loaded = false;
    // Holds the caller's continuation while an ad is on screen, and is empty otherwise.
    std::function<void()> showing;

    bool IsInterstitialLoaded() const override { return loaded; }
    void showInterstitial(std::function<void()> onDone) override {
        if (loaded) {
            showing = std::move(onDone);
        } else if (onDone) {
            onDone();
        }
    }
    void close() {
        // The continuation is taken out and the member cleared before it is called, so an ad
        // requested from inside it keeps its own continuation. It also makes a second close() do
        // nothing.
        auto done = std::move(showing);
        showing = nullptr;
        if (done) {
            done();
        }
    }
};

// The play room's scene on its own, its TV hosting a fake game.
class PlayRoomTVTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::TestWallClock* clock = nullptr;
    PlayRoomTV* tv = nullptr;
    FakeCartridgeGame* game = nullptr;
    FakeAds* ads = nullptr;
    int signals = 0;

    void SetUp() override { h.initLocalization(); }

    // After a boot, so that the services the room uses are up (analytics, game services).
    void openRoom() {
        plat::Engine& e = h.engine();
        // Installed before the boot; the ad test advances it later through this pointer.
        clock = &e.system<plat::ClockService>().useTestClock(plat::DateTime::fromUnixSeconds(1714521600));
        ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
        e.scenes().registerScene("TestPlayRoom",
                                 [](plat::Engine& engine) { game::PlayRoom::PlayRoomScene::build(engine); });
        e.scenes().loadScene("TestPlayRoom");
        h.step(2);
        auto* room = e.findObjectOfType<game::PlayRoom::PlayRoomController>();
        ASSERT_NE(room, nullptr);
        tv = room->playRoomTV.get();
        auto& fakes = e.createObject("Fakes");
        game = &fakes.addComponent<FakeCartridgeGame>();
        ads = &fakes.addComponent<FakeAds>();
        // Replaces the TV's ads manager once the scene is built, so each test decides whether an
        // ad is loaded and when it closes.
        tv->_adsManager = ads;
        tv->OnHighScoreChangedAddListener([this] { ++signals; });
    }

    // An empty handle counts as hidden, and so does an active object under an inactive parent.
    bool shown(const plat::Handle<plat::GameObject>& go) { return go && go->activeInHierarchy(); }

    // Puts the fake game in and plays until the start screen takes the play button.
    void prepare() {
        tv->PrepareForPlaying(*game, {});
        // The TV goes through Asking and Starting first, which takes several frames, and play()
        // needs it to be Ready.
        ASSERT_TRUE(h.runUntil([&] { return tv->State() == TvState::Ready; }, 600));
    }
    void play() {
        tv->OnTvPlayClicked();
        ASSERT_EQ(tv->State(), TvState::Running);
    }
    // Counts over everything recorded so far, with no reset, so a test that starts two runs
    // expects 1 and then 2.
    int events(const std::string& name) {
        int n = 0;
        for (const auto& ev : h.engine().system<plat::AnalyticsService>().events()) {
            n += ev.name == name ? 1 : 0;
        }
        return n;
    }
    // Later events overwrite earlier ones, so the newest score wins; the result is empty if no
    // such event has a score. The parameter must hold a 64-bit integer, or std::get throws.
    std::optional<std::int64_t> lastScore(const std::string& name) {
        std::optional<std::int64_t> score;
        for (const auto& ev : h.engine().system<plat::AnalyticsService>().events()) {
            for (const auto& p : ev.parameters) {
                if (ev.name == name && p.name == "score") {
                    score = std::get<std::int64_t>(p.value);
                }
            }
        }
        return score;
    }
};

// All cases share one engine and its stored progress, and each one loads the room again to see the
// shelf rebuilt.
TEST_F(PlayRoomTVTest, TheShelfShowsTheCartridgesOfCompletedLocationsEachTimeTheRoomOpens) {
    struct Case {
        std::vector<LocName> completed;
        std::set<std::string> shown;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{LocName::BedRoom}, {"CartridgePlatform"}},
        {{LocName::FestCity, LocName::Radad}, {"CartridgeDucks", "CartridgeRunner"}},
        {{LocName::BedRoom, LocName::FestCity, LocName::FBIStorage, LocName::Radad},
         {"CartridgePlatform", "CartridgeDucks", "CartridgeFloppy", "CartridgeRunner"}},
    };
    plat::Engine& e = h.engine();
    e.scenes().registerScene("TestPlayRoom",
                             [](plat::Engine& engine) { game::PlayRoom::PlayRoomScene::build(engine); });
    for (const Case& c : cases) {
        // Completion flags outlast a scene load. Without this reset, BedRoom from the second case
        // would still put CartridgePlatform on the shelf in the third.
        for (LocName loc : {LocName::BedRoom, LocName::FestCity, LocName::FBIStorage, LocName::Radad}) {
            game::DataManager::SaveLocationCompleted(loc, false);
        }
        for (LocName loc : c.completed) {
            game::DataManager::SaveLocationCompleted(loc, true);
        }
        e.scenes().loadScene("TestPlayRoom");
        h.step(2);
        // A set, so the comparison does not depend on the order of the cartridges in the
        // controller.
        std::set<std::string> seen;
        for (const auto& cartridge : e.findObjectOfType<game::PlayRoom::PlayRoomController>()->cartridges) {
            if (cartridge->gameObject().activeInHierarchy()) {
                seen.insert(cartridge->gameObject().name());
            }
        }
        EXPECT_EQ(seen, c.shown) << c.completed.size() << " completed";
    }
}

// Walks one TV through two visits: the first is turned off on the start screen, the second while a
// restarted run is going. The fake's counters are never reset, so the later checks are totals over
// both.
TEST_F(PlayRoomTVTest, TheTvGoesFromWaitingThroughItsScreensAndClosesOnlyARunStartedGame) {
    openRoom();
    EXPECT_EQ(tv->State(), TvState::Off);
    EXPECT_TRUE(shown(tv->waitCartridgeScreen));
    EXPECT_FALSE(tv->Playing());

    // The best is the stored one or the leaderboard's, whichever is higher; then the start screen
    // blinks.
    PlayRoomDataSaver::SaveHighScore(7, MiniGameType::FloppyBall);
    tv->PrepareForPlaying(*game, {});
    EXPECT_FALSE(tv->Playing());
    ASSERT_TRUE(h.runUntil([&] { return tv->State() != TvState::Asking; }, 300));
    EXPECT_EQ(tv->State(), TvState::Starting);
    EXPECT_TRUE(tv->_blocker->enabled()) << "touches wait while it blinks";
    EXPECT_FALSE(tv->Playing());
    std::vector<bool> blink;
    // Takes one visibility sample per frame, 30 at most, and stops when the blinking ends. The
    // screen has to begin hidden and be seen at least once; the exact rhythm is left open.
    for (int i = 0; i < 30 && tv->State() == TvState::Starting; ++i) {
        blink.push_back(shown(tv->readyToPlayScreen));
        h.step();
    }
    EXPECT_FALSE(blink.front());
    EXPECT_NE(std::find(blink.begin(), blink.end(), true), blink.end());
    ASSERT_TRUE(h.runUntil([&] { return tv->State() == TvState::Ready; }, 600));
    EXPECT_TRUE(tv->Playing());
    EXPECT_FALSE(tv->_blocker->enabled());
    EXPECT_TRUE(shown(tv->readyToPlayScreen));
    EXPECT_EQ(tv->gameNameTMP->text(), "FAKE");
    EXPECT_EQ(tv->bestScoreStartUI_TMP->text(), "BestScore: 7");

    // Off on the start screen: no run was started, so the game is not closed.
    tv->TurnOffTv();
    EXPECT_EQ(tv->State(), TvState::Off);
    EXPECT_TRUE(shown(tv->waitCartridgeScreen));
    EXPECT_EQ(game->closes, 0);

    prepare();
    play();
    EXPECT_EQ(game->starts, 1);
    EXPECT_TRUE(shown(tv->gameUIScreen));
    // The fake's default type, FloppyBall, appears as flying_ball in event names.
    EXPECT_EQ(events("playroom_started_flying_ball"), 1);
    game->score(2);
    EXPECT_EQ(tv->scoreGameUI_TMP->text(), "Score: 2");
    game->finish();
    EXPECT_EQ(tv->State(), TvState::GameOver);
    EXPECT_TRUE(shown(tv->_gameOverScreen));
    EXPECT_FALSE(shown(tv->gameUIScreen));
    EXPECT_EQ(tv->GetScore(), 0) << "the run's score is zeroed at its end";
    tv->OnTvRestartClicked();
    EXPECT_EQ(tv->State(), TvState::Running);
    EXPECT_EQ(game->restarts, 1);
    EXPECT_EQ(events("playroom_started_flying_ball"), 2);
    // Turned off in the middle of the restarted run, so this time the game is closed. The total is
    // 1 because turning off on the start screen added nothing.
    tv->TurnOffTv();
    EXPECT_EQ(game->closes, 1);
    EXPECT_FALSE(shown(tv->gameUIScreen));
    EXPECT_FALSE(shown(tv->_gameOverScreen));
}

// Each case sets a stored best, plays one run of score changes and checks the stored value after
// every change, then the signal and the flash. The cases run on the same TV, so each ends by
// finishing its run and turning the TV off.
TEST_F(PlayRoomTVTest, TheBestIsStoredWhenPassedAndFlashesOnceARunButNeverFromZero) {
    struct Case {
        int storedBest;
        std::vector<int> deltas;
        int signalAt; // the delta after which the beaten best is signalled, -1 none
        int best;     // stored after the run
    };
    const std::vector<Case> cases{
        {0, {1, 1, 1}, -1, 3},   // a first run stores every point and never flashes
        {2, {1, 1, 1, 1}, 2, 4}, // once, at the first point above the best
        {5, {3, -2, 1}, -1, 5},  // level with the best is not above it
        {5, {10, 10}, 0, 20},
    };
    openRoom();
    // Read before any run, so it is the label's resting colour that the flash must return to.
    const plat::Color white = tv->bestScoreGameUI_TMP->color();
    for (const Case& c : cases) {
        // Sets the best outright, downwards too: the second case begins at 2 although the first
        // left 3. It has to come before prepare(), since the TV works out the best on the way to
        // the start screen.
        game::PlayerPrefs::SetInt(PlayRoomDataSaver::Key(MiniGameType::FloppyBall), c.storedBest);
        prepare();
        play();
        // Cleared after the run has begun, so only signals caused by its points are counted.
        signals = 0;
        int firedAt = -1;
        int score = 0;
        for (int i = 0; i < static_cast<int>(c.deltas.size()); ++i) {
            game->score(c.deltas[i]);
            score += c.deltas[i];
            // With a best of 2 and four single points the score goes 1, 2, 3, 4, so the stored
            // value must read 2, 2, 3, 4 and the signal comes at index 2. With a best of 5 and
            // deltas 3, -2, 1 the score goes 3, 1, 2 and the stored 5 stays.
            EXPECT_EQ(PlayRoomDataSaver::GetHighScore(MiniGameType::FloppyBall),
                      std::max(score, c.storedBest))
                << "stored the moment it is passed";
            // Keeps the index of the first signal only; the count checked after the loop shows
            // that no second one followed. In the last case 10 beats 5 at index 0, and going on to
            // 20 must stay silent.
            if (signals > 0 && firedAt < 0) {
                firedAt = i;
            }
        }
        EXPECT_EQ(firedAt, c.signalAt) << "best " << c.storedBest;
        EXPECT_EQ(signals, c.signalAt < 0 ? 0 : 1);
        EXPECT_EQ(PlayRoomDataSaver::GetHighScore(MiniGameType::FloppyBall), c.best);
        EXPECT_EQ(tv->bestScoreGameUI_TMP->text(), fmt::format("Best Score: {}", c.best));
        if (c.signalAt >= 0) {
            h.step(3);
            EXPECT_NE(tv->bestScoreGameUI_TMP->color(), white) << "the best flashes";
            // The whole flash is its duration times its loops; the extra 0.1 leaves room for the
            // last frame.
            h.runFor(PlayRoomTV::FLASH_DUR * PlayRoomTV::FLASH_LOOPS + 0.1f);
            EXPECT_EQ(tv->bestScoreGameUI_TMP->color(), white) << "and ends in its own colour";
        }
        game->finish();
        tv->TurnOffTv();
    }
}

// All runs belong to one visit, joined by restarts, so the time of the last ad attempt carries
// over from row to row.
TEST_F(PlayRoomTVTest, AnAdFollowsTheFirstRunAndThenOnlyAfterTheGamesSecondsHavePassed) {
    openRoom();
    struct Run {
        int adSeconds;
        double secondsLater; // wall clock since the run before
        bool loaded;         // an interstitial is ready
        // Whether the ad event is expected. It marks an attempt, so it is true even where no
        // interstitial is loaded.
        bool adShown;
    };
    const std::vector<Run> runs{
        {120, 0.0, false, true},   // the first finished run of a visit, whatever the time
        {120, 60.0, true, false},  // within two minutes of the last attempt
        {120, 60.5, true, true},   // past them: shown, the game-over screen waits for it
        {120, 120.0, true, false}, // exactly the seconds is not more than them
        {-1, 1.0, true, true},     // the ducks: after every run
        {-1, 0.0, false, true},    // an attempt with nothing loaded still counts
    };
    prepare();
    play();
    int shownSoFar = 0;
    for (const Run& r : runs) {
        game->adSeconds = r.adSeconds;
        ads->loaded = r.loaded;
        // Seconds since the last attempt, row by row: the first needs none, then 60 (not over
        // 120), 60 + 60.5 = 120.5 (over), 120 (not over), 120 + 1 = 121 against -1 (over), and 0
        // against -1 (over). The row without an ad does not restart the count, which is why the
        // third adds up to 120.5.
        clock->advance(plat::TimeSpan::fromSeconds(r.secondsLater));
        game->score(1);
        game->finish();
        shownSoFar += r.adShown ? 1 : 0;
        EXPECT_EQ(events("playroom_interstatial_ad_shown_flying_b"), shownSoFar)
            << r.adSeconds << " s, " << r.secondsLater << " later";
        // Only a loaded ad holds the TV in the Ad state. With nothing loaded the fake calls back
        // at once, and the TV is at GameOver by the time finish() returns.
        if (r.adShown && r.loaded) {
            EXPECT_EQ(tv->State(), TvState::Ad);
            EXPECT_FALSE(shown(tv->_gameOverScreen)) << "the game over waits for the ad";
            h.step(5);
            ads->close();
        }
        EXPECT_EQ(tv->State(), TvState::GameOver);
        EXPECT_TRUE(shown(tv->_gameOverScreen));
        // Begins the run that the next row finishes; the last row leaves one running.
        tv->OnTvRestartClicked();
    }
}

// The loaded ad opens a gap between the run's end and its score event, and the game's negative
// delta arrives inside that gap. The event and the label must still show 30 + 20 = 50.
TEST_F(PlayRoomTVTest, TheScoredEventKeepsTheRunsScoreWhenTheGameZeroesItAfterItsEnd) {
    openRoom();
    game->type = MiniGameType::Ducks;
    game->adSeconds = -1;
    game->zeroesScoreAtEnd = true;
    ads->loaded = true;
    prepare();
    play();
    game->score(30);
    game->score(20);
    game->finish(); // the ducks zero the host's score at once; the ad is still showing
    ASSERT_EQ(tv->State(), TvState::Ad);
    ads->close();
    EXPECT_EQ(lastScore("playroom_scored_ducks"), 50);
    EXPECT_EQ(tv->_gameOverScore->text(), "Score: 50");
}

TEST_F(PlayRoomTVTest, AGameWithItsOwnScoreScreenLeavesTheTvsScreenBackForTheNextGame) {
    openRoom();
    prepare();
    play();
    auto& own = h.engine().createObject("OwnScreen");
    // Hidden first, so that finding it active afterwards proves the override switched it on.
    own.setActive(false);
    int updates = 0;
    // The fake stores its host as the plain listener; replacing the score screen belongs to the
    // wider play room interface, so the cast also proves that the TV offers it.
    auto* listener = dynamic_cast<IGamePlayListener_Playroom*>(game->host);
    ASSERT_NE(listener, nullptr);
    listener->OverrideGameScoreScreen(own, [&] { ++updates; });
    EXPECT_TRUE(own.activeSelf());
    EXPECT_FALSE(shown(tv->_gameScreen));
    game->score(10);
    EXPECT_EQ(updates, 1);
    tv->TurnOffTv();
    game->score(10); // nothing updates the game's screen after the TV is off
    EXPECT_EQ(updates, 1);
    // The same fake is put in again but does not override the screen this time, so anything left
    // over from the first visit would show up below.
    prepare();
    play();
    EXPECT_TRUE(shown(tv->_gameScreen)) << "the next game's score is shown on the TV's own screen";
}

TEST(LeaderboardScoreTest, ASixtyFourBitScoreIsClampedToAPositiveInt) {
    struct Case {
        std::int64_t answer;
        int best;
    };
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    // Answers below zero become 0 and those above the 32-bit maximum become that maximum. The
    // value just past it is computed in 64 bits, since adding 1 to kMax as an int would overflow;
    // simply dropping its upper half would give a negative best.
    const std::vector<Case> cases{
        {-1, 0},
        {std::numeric_limits<std::int64_t>::min(), 0},
        {0, 0},
        {42, 42},
        {kMax, kMax},
        {std::int64_t{kMax} + 1, kMax},
        {std::numeric_limits<std::int64_t>::max(), kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::PlayRoom::LeaderboardScoreToBest(c.answer), c.best) << c.answer;
    }
}

} // namespace
