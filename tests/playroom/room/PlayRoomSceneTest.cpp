#include "core/hub/GameManager.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/time/ClockService.h"
#include "platform/time/TestWallClock.h"
#include "playroom/room/PlayRoomVisit.h"
#include "playroom/tv/PlayRoomDataSaver.h"

namespace {

using game::LocName;
using game::PlayRoom::MiniGameType;
using game::PlayRoom::PlayRoomDataSaver;
using game::PlayRoom::TvState;

class PlayRoomSceneTest : public test::PlayRoomVisit {};

TEST_F(PlayRoomSceneTest, FromTheChooserTheRoomOpensWithItsShelfAndBackLeavesForTheMainScene) {
    ASSERT_TRUE(enter({LocName::BedRoom}));
    EXPECT_EQ(count("playroom_player_entered_playroom"), 1);
    EXPECT_TRUE(shown("CartridgePlatform"));
    EXPECT_FALSE(shown("CartridgeDucks"));
    EXPECT_TRUE(shown("WaitCartridgeScreen"));
    EXPECT_SCREEN_OK(h);
    driver.click(*e().findObject("BackButton"));
    ASSERT_TRUE(driver.runUntil([] { return game::GameManager::shared() != nullptr; }, 10.0f));
    EXPECT_EQ(room(), nullptr);
}

// The flying dot falls to the ground a moment after its first tap: one point a run.
TEST_F(PlayRoomSceneTest, AFlyingDotRunStoresItsBestAtOnceAndTheAdsFollowTheWallClock) {
    auto& clock = e().system<plat::ClockService>().useTestClock(plat::DateTime::fromUnixSeconds(1714521600));
    ASSERT_TRUE(enter({LocName::FBIStorage, LocName::BedRoom}));
    EXPECT_TRUE(shown("CartridgeFloppy"));
    EXPECT_TRUE(shown("CartridgePlatform"));
    EXPECT_FALSE(shown("CartridgeDucks"));
    EXPECT_FALSE(shown("CartridgeRunner"));

    ASSERT_TRUE(insert("CartridgeFloppy"));
    EXPECT_TRUE(tv().Playing());
    EXPECT_EQ(room()->CurrentCartridge(), &cartridge("CartridgeFloppy"));
    EXPECT_EQ(tv().gameNameTMP->text(), "FLYING DOT");
    EXPECT_EQ(tv().bestScoreStartUI_TMP->text(), "BestScore: 0");
    EXPECT_SCREEN_OK(h, tvInView());

    auto playOneRun = [&] {
        h.runFor(1.0f); // the button rises before it takes taps
        driver.tap("Joystick");
        ASSERT_TRUE(driver.runUntil([&] { return tv().State() != TvState::Running; }, 10.0f));
    };
    driver.tap("PlayButton");
    ASSERT_EQ(tv().State(), TvState::Running);
    EXPECT_EQ(count("playroom_started_flying_ball"), 1);
    playOneRun();
    EXPECT_EQ(PlayRoomDataSaver::GetHighScore(MiniGameType::FloppyBall), 1);
    // The first run of a visit asks for an ad; with none loaded (offline) the game-over screen
    // comes at once, and the attempt counts as the last ad.
    EXPECT_EQ(count("playroom_interstatial_ad_shown_flying_b"), 1);
    ASSERT_EQ(tv().State(), TvState::GameOver);
    EXPECT_TRUE(shown("GameOverScreen"));
    EXPECT_EQ(tv()._gameOverScore->text(), "Score: 1");
    EXPECT_EQ(tv()._gameOverBestScore->text(), "Best score: 1");
    EXPECT_EQ(lastScore("playroom_scored_flying_ball"), 1);
    EXPECT_SCREEN_OK(h, tvInView());

    // Within two minutes of the last ad none is due.
    clock.advance(plat::TimeSpan::fromSeconds(100));
    driver.tap("RestartButton");
    ASSERT_EQ(tv().State(), TvState::Running);
    playOneRun();
    EXPECT_EQ(tv().State(), TvState::GameOver) << "no ad: the game-over screen at once";
    EXPECT_EQ(count("playroom_interstatial_ad_shown_flying_b"), 1);

    clock.advance(plat::TimeSpan::fromSeconds(21));
    driver.tap("RestartButton");
    playOneRun();
    EXPECT_EQ(count("playroom_interstatial_ad_shown_flying_b"), 2);
    EXPECT_EQ(count("playroom_started_flying_ball"), 3);
}

TEST_F(PlayRoomSceneTest, BackEjectsTheCartridgeToItsSlotThenLeavesAndEscDoesTheSame) {
    ASSERT_TRUE(enter({LocName::BedRoom, LocName::Radad}));
    ASSERT_TRUE(insert("CartridgePlatform"));
    // The camera closes in on the TV (the room's layout: from size 10 to 5) and goes back on eject.
    plat::Camera* cam = plat::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5.0f);
    driver.tap("PlayButton");
    ASSERT_EQ(tv().State(), TvState::Running);

    game::PlayRoom::PlayroomCartridge& platform = cartridge("CartridgePlatform");
    driver.click(*e().findObject("BackButton"));
    EXPECT_EQ(tv().State(), TvState::Off) << "the TV goes off at once";
    EXPECT_TRUE(shown("WaitCartridgeScreen"));
    EXPECT_FALSE(shown("PlatformGame"));
    h.runFor(1.2f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 10.0f);
    EXPECT_EQ(room()->CurrentCartridge(), nullptr);
    ASSERT_NE(platform.curSlot(), nullptr) << "it stays in the console's slot";
    EXPECT_NEAR(platform.transform().position().y, platform.curSlot()->transform().position().y, 1e-3f);

    // Another cartridge dropped there sends the ejected one home and goes in; a third let go there
    // before the TV closes in on the game slides home.
    game::PlayRoom::PlayroomCartridge& runner = cartridge("CartridgeRunner");
    driver.dragOnto("CartridgeRunner", "ConsoleSlot");
    h.runFor(0.5f);
    EXPECT_EQ(platform.curSlot(), nullptr);
    EXPECT_NEAR(platform.transform().localPosition().x, platform.originLocPos().x, 1e-3f);
    EXPECT_EQ(room()->CurrentCartridge(), &runner);
    ASSERT_NE(tv().State(), TvState::Ready) << "the TV has not closed in yet";
    driver.dragOnto("CartridgePlatform", "ConsoleSlot");
    ASSERT_TRUE(driver.runUntil([&] { return tv().State() == TvState::Ready; }, 10.0f));
    EXPECT_EQ(platform.curSlot(), nullptr);
    EXPECT_NEAR(platform.transform().localPosition().x, platform.originLocPos().x, 1e-3f);
    EXPECT_EQ(room()->CurrentCartridge(), &runner);
    EXPECT_EQ(tv().gameNameTMP->text(), "DREAM RUNNER");

    driver.pointer().pressKey("Escape"); // the TV off
    h.step();
    EXPECT_EQ(tv().State(), TvState::Off);
    h.runFor(1.2f);
    driver.pointer().pressKey("Escape"); // out
    ASSERT_TRUE(driver.runUntil([] { return game::GameManager::shared() != nullptr; }, 10.0f));
}

TEST_F(PlayRoomSceneTest, BackWhileTheCartridgeSlidesInLeavesTheRoom) {
    ASSERT_TRUE(enter({LocName::BedRoom}));
    driver.dragOnto("CartridgePlatform", "ConsoleSlot");
    h.runFor(0.5f);
    ASSERT_NE(room()->CurrentCartridge(), nullptr);
    EXPECT_FALSE(tv().Playing());
    driver.click(*e().findObject("BackButton"));
    ASSERT_TRUE(driver.runUntil([] { return game::GameManager::shared() != nullptr; }, 10.0f));
}

} // namespace
