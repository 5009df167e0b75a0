#include "platform/ui/TextMesh.h"
#include "playroom/platformer/Platform.h"
#include "playroom/platformer/Player.h"
#include "playroom/room/PlayRoomVisit.h"
#include "playroom/tv/PlayRoomDataSaver.h"

#include <cmath>

namespace {

using game::LocName;
using game::PlayRoom::MiniGameType;
using game::PlayRoom::TvState;
namespace Platformer = game::PlayRoom::Games::Platformer;

class PlayRoomGamesTest : public test::PlayRoomVisit {
protected:
    void startRun(const std::string& cartridgeName) {
        ASSERT_TRUE(insert(cartridgeName));
        driver.tap("PlayButton");
        ASSERT_EQ(tv().State(), TvState::Running);
        h.runFor(1.0f); // the game's button rises before it takes taps
    }
};

// In the window the Space key is the game's tap.
TEST_F(PlayRoomGamesTest, TheSpaceKeyJumpsThePlatformerFigureAsATapDoes) {
    ASSERT_TRUE(enter({LocName::BedRoom}));
    startRun("CartridgePlatform");
    auto* figure = e().findObjectOfType<Platformer::Player>();
    ASSERT_NE(figure, nullptr);
    ASSERT_FALSE(figure->IsJumping());
    driver.pointer().pressKey("Space");
    EXPECT_TRUE(figure->IsJumping());
}

// A tap jumps the figure straight up while the world scrolls; it lands on the platform below,
// scores, and rides it as the platform slides.
TEST_F(PlayRoomGamesTest, ThePlatformerFigureLandsOnAPlatformScoresAndRidesIt) {
    ASSERT_TRUE(enter({LocName::BedRoom}));
    startRun("CartridgePlatform");
    auto* figure = e().findObjectOfType<Platformer::Player>();
    ASSERT_NE(figure, nullptr);
    auto ridden = [&]() -> Platformer::Platform* {
        plat::Transform* parent = figure->transform().parent();
        return parent ? parent->gameObject().getComponent<Platformer::Platform>() : nullptr;
    };
    ASSERT_NE(ridden(), nullptr) << "it starts standing on the first platform";
    EXPECT_FLOAT_EQ(ridden()->speed, 0.0f) << "the first platform stands still";

    // Standing at the start counts as its first landing.
    const int atStart = tv().GetScore();
    EXPECT_EQ(atStart, 1);
    int landings = 0;
    bool rode = false;
    for (int jump = 0; jump < 8 && !rode && !figure->IsGameOver(); ++jump) {
        driver.tap("Joystick");
        EXPECT_TRUE(figure->IsJumping());
        EXPECT_EQ(ridden(), nullptr) << "off the platform while in the air";
        ASSERT_TRUE(driver.runUntil([&] { return !figure->IsJumping(); }, 5.0f));
        if (figure->IsGameOver()) {
            break;
        }
        ++landings;
        EXPECT_EQ(tv().GetScore(), atStart + landings) << "a point a landing";
        Platformer::Platform* platform = ridden();
        ASSERT_NE(platform, nullptr) << "landed on a platform";
        h.runFor(0.1f);
        if (platform->speed > 0.0f && std::abs(figure->rb->velocity().y) < 1e-3f) {
            // Riding: the figure keeps its place on the platform while the platform slides.
            const float place = figure->transform().localPosition().x;
            const float before = platform->transform().localPosition().x;
            h.runFor(0.3f);
            EXPECT_NE(platform->transform().localPosition().x, before) << "the platform slides";
            EXPECT_FLOAT_EQ(figure->transform().localPosition().x, place);
            EXPECT_EQ(ridden(), platform);
            rode = true;
        }
        h.runFor(0.5f);
    }
    EXPECT_TRUE(rode) << "no landing on a sliding platform in eight jumps";
    EXPECT_EQ(game::PlayRoom::PlayRoomDataSaver::GetHighScore(MiniGameType::PlatformJump), tv().GetScore());
}

// The ducks bring their own score screen to the TV; once they are ejected, the next game's score
// is on the TV's own screen again.
TEST_F(PlayRoomGamesTest, TheDucksShowTheirOwnScreenAndTheNextGameHasTheTvsScreenBack) {
    ASSERT_TRUE(enter({LocName::BedRoom, LocName::FestCity}));
    startRun("CartridgeDucks");
    EXPECT_TRUE(shown("LevelUI"));
    EXPECT_FALSE(shown("GameScreen"));
    EXPECT_EQ(e().findObject("LevelText")->getComponent<plat::TextMesh>()->text(), "Level: 1/10");
    const std::string timer = e().findObject("TimerText")->getComponent<plat::TextMesh>()->text();
    EXPECT_EQ(timer.rfind("Time: 5", 0), 0u) << timer << ": level 1 counts down from 60 s";
    EXPECT_SCREEN_OK(h, tvInView());

    driver.click(*e().findObject("BackButton")); // eject, the TV off
    EXPECT_FALSE(shown("DucksGame"));
    h.runFor(1.2f);
    startRun("CartridgePlatform");
    EXPECT_TRUE(shown("GameScreen"));
    EXPECT_FALSE(shown("LevelUI"));
    EXPECT_EQ(e().findObject("ScoreText")->getComponent<plat::TextMesh>()->text(), "Score: 1");
}

} // namespace
