/*
 * Runs the sign-in controller and the score controller together on a scripted game service and
 * checks scores, log lines and the service's journal. Sign-in starts by itself after a delay, so a
 * test first lets game time pass and then reads or posts scores through the stats controller,
 * which depends on the connection the other one made. Answers come through callbacks on later
 * frames, hence the steps between a request and its check. A read that cannot give a score answers
 * -1 and does not stay silent.
 */
#include "platform/sdk/GameServices.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/ServiceJournal.h"
#include "platform/sdk/Settings.h"
#include "services/GameplayStatsController.h"
#include "services/GooglePlayServicesController.h"
#include "services/MiniGamesLeaderboardsInfo.h"
#include "support/Harness.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using game::GameplayStatsController;
using game::GooglePlayServicesController;
using game::MiniGamesLeaderboardsInfo;
using game::MiniGameType;
using plat::GameServices;

// The two controllers as the main scene has them, on a harness of their own.
class GameServicesTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();
    GameServices& services = e.system<GameServices>();
    // Owned by its game object in the engine; it is set in SetUp and valid as long as the harness
    // lives.
    GameplayStatsController* stats = nullptr;

    void SetUp() override {
        e.createObject("GooglePlayServicesController").addComponent<GooglePlayServicesController>();
        stats = &e.createObject("GameplayStatsController").addComponent<GameplayStatsController>();
        h.step();
        // Drops what was logged while the controllers were created, so that the log checks match
        // lines from the test itself.
        plat::Log::clearRecent();
    }
    // The extra tenth of a second covers the frames the answer needs after the delay. A failed
    // ASSERT in here leaves this helper only, and the calling test carries on.
    void signIn() {
        h.runFor(GooglePlayServicesController::kSignInDelay + 0.1f);
        ASSERT_TRUE(GooglePlayServicesController::Instance()->ConnectedToGooglePlay());
    }
    std::string tetris() { return MiniGamesLeaderboardsInfo::GetLeaderboardID(MiniGameType::Tetris); }
    // The score as the play room reads it; answers come on a later frame.
    std::optional<std::int64_t> read(const std::string& id) {
        // Stays empty when no answer came, which a plain number could not tell apart from an
        // answered -1. The callback writes to this local, so the answer has to arrive within the
        // frames stepped before the return.
        std::optional<std::int64_t> got;
        stats->GetScore(id, [&](std::int64_t s) { got = s; });
        h.step(3);
        return got;
    }
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& line : plat::ServiceJournal::read(services.journal().file())) {
            out.push_back(line.at("call").get<std::string>());
        }
        return out;
    }
};

TEST_F(GameServicesTest, TheLeaderboardIdsComeFromTheSettingsAndBattleHasNone) {
    EXPECT_EQ(tetris(), e.system<plat::Settings>().getString("leaderboards.Tetris"));
    EXPECT_FALSE(tetris().empty());
    EXPECT_EQ(MiniGamesLeaderboardsInfo::GetLeaderboardID(MiniGameType::FloppyBall),
              e.system<plat::Settings>().getString("leaderboards.FloppyBall"));
    // Caught by hand and not with EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
        MiniGamesLeaderboardsInfo::GetLeaderboardID(MiniGameType::Battle);
        ADD_FAILURE() << "Battle has a leaderboard";
    } catch (const std::invalid_argument& err) {
        EXPECT_STREQ(err.what(), "The type is wrong");
    }
}

TEST_F(GameServicesTest, ASignInWaitsThreeSecondsAndBeforeItScoresReadMinusOneAndPostsAreDropped) {
    // Put straight into the service, so the -1 read before the sign-in comes from the missing
    // connection and not from an empty board.
    services.setScore(tetris(), 70);
    // Stops half a second short of the delay, which leaves room for the frames stepped by the
    // reads and posts below.
    h.runFor(2.5f);
    EXPECT_EQ(read(tetris()), -1);
    stats->SetScore(99, tetris());
    h.step(2);
    // The dropped post was 99, higher than the 70 on the board, so the rule of keeping the best
    // score cannot be what left 70 in place.
    EXPECT_EQ(services.scoreOf(tetris()), 70);
    EXPECT_TRUE(plat::Log::contains("Not connected to google play"));
    // Without a connection the controllers do not even call the service, so its journal is still
    // empty.
    EXPECT_EQ(calls(), std::vector<std::string>{});
    signIn();
    EXPECT_TRUE(plat::Log::contains("log in succeed"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"activate", "setDebugLog", "authenticate"}));
    EXPECT_EQ(read(tetris()), 70);
}

TEST_F(GameServicesTest, APostedScoreIsReadBackAndTheBoardKeepsTheBest) {
    signIn();
    std::optional<std::int64_t> got;
    stats->GetScore(tetris(), [&](std::int64_t s) { got = s; });
    EXPECT_FALSE(got); // answered on a later frame
    h.step(3);
    EXPECT_EQ(got, -1); // no score yet
    stats->SetScore(120, tetris());
    h.step(2);
    EXPECT_TRUE(plat::Log::contains("Leaderboard updated"));
    EXPECT_EQ(read(tetris()), 120);
    // Lower than the 120 already there: the post is made, but the board goes on reading 120.
    stats->SetScore(40, tetris());
    h.step(2);
    EXPECT_EQ(read(tetris()), 120);
}

TEST(GameServicesFailureTest, FailuresReadMinusOne) {
    struct Case {
        const char* name;
        GameServices::Outcome signIn;
        bool loadFails;
        // Null where no particular log line is expected; the check is then skipped.
        const char* log;
    };
    for (const Case& c :
         {Case{"sign-in refused", GameServices::Outcome::Failure, false, "log in failedCanceled"},
          Case{"sign-in never answers", GameServices::Outcome::Pending, false, nullptr},
          Case{"the load throws", GameServices::Outcome::Success, true, "GetScore failed"}}) {
        SCOPED_TRACE(c.name);
        // A harness for each row, because the outcome of the sign-in has to be set before the
        // controller that will ask for it is created.
        test::GameHarness local;
        plat::Engine& le = local.engine();
        auto& gs = le.system<GameServices>();
        gs.setSignIn(c.signIn);
        gs.setLoadFails(c.loadFails);
        // With a real score on the board, -1 can only mean that the read failed; a working one
        // would give 5.
        gs.setScore("board", 5);
        le.createObject("GooglePlayServicesController").addComponent<GooglePlayServicesController>();
        auto& s = le.createObject("GameplayStatsController").addComponent<GameplayStatsController>();
        plat::Log::clearRecent();
        local.runFor(GooglePlayServicesController::kSignInDelay + 0.5f);
        std::optional<std::int64_t> got;
        s.GetScore("board", [&](std::int64_t v) { got = v; });
        local.step(3);
        EXPECT_EQ(got, -1);
        if (c.log) {
            EXPECT_TRUE(plat::Log::contains(c.log));
        }
    }
}

TEST_F(GameServicesTest, TheLeaderboardIconSignsInFirstAndShowsTheBoardOnTheNextTap) {
    // Makes the automatic sign-in fail, so that the first tap finds the player not connected.
    services.setSignIn(GameServices::Outcome::Failure);
    h.runFor(GooglePlayServicesController::kSignInDelay + 0.1f);
    services.setSignIn(GameServices::Outcome::Success);
    // This tap only signs in. No board follows it, as the list of shown boards further down
    // confirms.
    stats->ShowLeaderboard(tetris());
    h.step(2);
    EXPECT_TRUE(GooglePlayServicesController::Instance()->ConnectedToGooglePlay());
    stats->ShowLeaderboard(tetris());
    stats->ShowLeaderboard("");
    const auto lines = plat::ServiceJournal::read(services.journal().file());
    std::vector<std::string> shown;
    std::vector<bool> silent;
    for (const auto& l : lines) {
        if (l.at("call") == "showLeaderboardUI") {
            shown.push_back(l.at("leaderboard").get<std::string>());
        }
        if (l.at("call") == "authenticate") {
            silent.push_back(l.at("silent").get<bool>());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{tetris(), ""}));
    // The automatic attempt asks silently; the one started by the player's tap does not.
    EXPECT_EQ(silent, (std::vector<bool>{true, false}));
    EXPECT_TRUE(plat::Log::contains("Tryes to show default leaderboard"));
}

TEST_F(GameServicesTest, ASecondControllerRemovesItselfAndTheFirstKeepsServing) {
    GooglePlayServicesController* first = GooglePlayServicesController::Instance();
    auto& copy = e.createObject("Copy");
    // The handle turns false once the object is destroyed, whereas the plain reference could no
    // longer be used to ask.
    plat::Handle<plat::GameObject> dupGo(&copy);
    copy.addComponent<GooglePlayServicesController>();
    h.step(2);
    EXPECT_FALSE(dupGo);
    EXPECT_EQ(GooglePlayServicesController::Instance(), first);
}

} // namespace
