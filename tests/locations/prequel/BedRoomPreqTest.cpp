/*
 * Checks the jumper's rules as plain functions first, then the bedroom itself through
 * test::BedRoomPreqSteps. The rule tests need no scene: they pass tags, heights and times and
 * compare the answers. The scene tests cover two whole play-throughs and then the lamp, the cube,
 * the two cartridges and the skip. The cartridge order matters: the second is accepted only after
 * the first one's game has ended.
 */
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "locations/prequel/bedroom/FlagControl.h"
#include "locations/prequel/bedroom/JumperRules.h"
#include "locations/prequel/bedroom/JumpPlayer.h"
#include "locations/prequel/bedroom/MugShadowControl.h"
#include "locations/prequel/bedroom/PlatformsJumperGame.h"
#include "platform/physics/Collider2D.h"
#include "support/BedRoomPreqSteps.h"

#include <vector>

namespace {

using game::JumperRules;
using game::SwipeDirection;
using Contact = JumperRules::Contact;

// What a touch of the figure means: a platform only from above, the floor a miss, the flag the end.
TEST(JumperRulesTest, ATouchIsALandingAMissOrTheFinish) {
    struct Case {
        const char* what;
        const char* tag;
        float figureY;
        float blockY;
        Contact contact;
    };
    // For a platform the figure must be strictly higher than the block: 0.2 over 0.0 lands, while
    // equal heights are ignored. The floor and the flag count at the heights given here, whether
    // the figure is above or below them. Unknown and empty tags are ignored.
    const std::vector<Case> cases{
        {"on top of a platform", "Block", 0.2f, 0.0f, Contact::landed},
        {"a platform's side or underside", "Block", -0.1f, 0.0f, Contact::ignored},
        {"level with a platform", "Block", 0.0f, 0.0f, Contact::ignored},
        {"the floor, from anywhere", "Floor", 3.0f, -1.0f, Contact::missed},
        {"the flag", "Finish", -5.0f, 0.0f, Contact::finished},
        {"anything else", "JumpDetector", 1.0f, 0.0f, Contact::ignored},
        {"no tag", "", 1.0f, 0.0f, Contact::ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JumperRules::contact(c.tag, c.figureY, c.blockY), c.contact) << c.what;
    }
}

// A platform slides out by two of its widths and back, one round trip every 2 / speed seconds.
TEST(JumperRulesTest, APlatformSlidesOutAndBackAtItsSpeed) {
    struct Case {
        float time;
        float speed;
        float x; // with origin 1 and width 0.5
    };
    // With origin 1 and width 0.5 the platform travels between 1 and 2. Time times speed gives the
    // phase: 1.5 s at speed 1 is halfway back, so x is 1.5, and 2 s at speed 0.5 is the far end,
    // so x is 2. Speed 0 must leave the platform at its origin, and a negative time mirrors the
    // positive one.
    const std::vector<Case> cases{
        {0.0f, 1.0f, 1.0f},  {0.5f, 1.0f, 1.5f}, {1.0f, 1.0f, 2.0f}, {1.5f, 1.0f, 1.5f}, {2.0f, 1.0f, 1.0f},
        {0.5f, 0.5f, 1.25f}, {2.0f, 0.5f, 2.0f}, {4.0f, 0.5f, 1.0f}, {3.0f, 0.0f, 1.0f}, {-0.5f, 1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(JumperRules::platformX(1.0f, 0.5f, c.time, c.speed), c.x, 1e-5f)
            << "at " << c.time << " s, speed " << c.speed;
    }
}

class BedRoomPreqVisitTest : public test::BedRoomPreqSteps {
protected:
    test::FindSteps everything() { return bedRoomPreqFinds(); }
};

TEST_F(BedRoomPreqVisitTest, WalkthroughFindsEverythingAndThePosterUncoversTheBook) {
    playThrough(game::LocName::Preq_BedRoom, test::Visit::first, everything(), [&] { uncoverTheBook(); });
}

TEST_F(BedRoomPreqVisitTest, TheCompletedBedroomIsPlayedAgainToTheBook) {
    playThrough(game::LocName::Preq_BedRoom, test::Visit::replay, everything(), [&] { uncoverTheBook(); });
}

// Starts each test with the bedroom open and in play, and gives short access to the console and
// the jumper game.
class BedRoomPreqTest : public BedRoomPreqVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Preq_BedRoom);
        startPlay();
    }
    game::FlagControl& console() { return item<game::FlagControl>("FlagControl"); }
    game::PlatformsJumperGame& jumper() { return item<game::PlatformsJumperGame>("Jumper"); }
};

TEST_F(BedRoomPreqTest, TheLampsSixthClickDarkensTheRoomAndTakesTheShadowAway) {
    auto& lamp = item<game::MugShadowControl>("MugShadowControl");
    EXPECT_EQ(lamp.iterationCounter, 0);
    // The shadow is checked before each tap, so it must not become touchable until the last of
    // these clicks. The one click after the loop wraps the counter back to 0.
    for (int i = 0; i < game::MugShadowControl::IterationsCount; ++i) {
        EXPECT_FALSE(touchable("Shadow"));
        play.tap("DeskLamp");
    }
    EXPECT_TRUE(touchable("Shadow"));
    play.tap("DeskLamp");
    EXPECT_EQ(lamp.iterationCounter, 0);
    EXPECT_FALSE(touchable("Shadow"));
}

TEST_F(BedRoomPreqTest, TheCubeTurnsOnlySidewaysAndIsFoundOnlySolved) {
    // Vertical swipes must leave the cube unturned. The tap after them tries to take it, and a
    // stored mask of 0 shows that no find was recorded; one swipe to the left is not enough to
    // solve it either.
    for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::down}) {
        play.swipe("Cube", d);
    }
    play.tap("Cube");
    EXPECT_EQ(storedMask(), 0);
    play.swipe("Cube", SwipeDirection::left);
    play.tap("Cube");
    EXPECT_EQ(storedMask(), 0);
}

TEST_F(BedRoomPreqTest, TheSecondCartridgeWaitsForTheFirstGameAndTheJumperStartsOnItsFirstLanding) {
    auto& second = item<game::ItemDefDrag_2>("Cartridge2");
    putIn("Cartridge1");
    EXPECT_TRUE(console().isConsoleBusy);
    // The first cartridge's game still keeps the console busy, so this drop has to be refused. The
    // same cartridge is accepted below once that game has been skipped.
    use("Cartridge2", "Console");
    h.runFor(0.5f);
    EXPECT_FALSE(second.isPlaced()) << "refused while the TV game runs";
    play.tap("MiniGameSkipButton");
    h.runFor(0.7f);
    EXPECT_FALSE(console().isConsoleBusy);
    EXPECT_TRUE(shown("TitlesScreen"));
    putIn("Cartridge2");
    EXPECT_TRUE(second.isPlaced());
    EXPECT_FALSE(shown("TitlesScreen"));
    // Waiting for the landing itself, with 3 s as the limit, makes sure the jump is pressed with
    // the figure standing on a platform.
    ASSERT_TRUE(play.runUntil([&] { return jumper().isLanded(); }, 3.0f))
        << "the figure falls onto the first";
    const float x = at("PlatformContainer").x;
    play.tapNow("JoyStick");
    h.runFor(0.5f);
    // The platforms' container moves to the left, so its x has to fall by more than 0.3 within the
    // half second.
    EXPECT_LT(at("PlatformContainer").x, x - 0.3f) << "the course scrolls under the jump";
}

// The mend: a skip pressed twice, or as the figure reaches the flag, ends the jumper once.
TEST_F(BedRoomPreqTest, TheJumpersSkipCompletesOnce) {
    putIn("Cartridge1");
    play.tap("MiniGameSkipButton");
    h.runFor(0.7f);
    putIn("Cartridge2");
    auto& figure = item<game::JumpPlayer>("JumpFigure");
    int finishes = 0;
    // The listener is added before the first skip, so it counts each time the finish is announced.
    figure.OnFinish.add([&] { ++finishes; });
    figure.StopAndSkipGame();
    // No game time runs between the two calls, so the second arrives while the first is still
    // being completed.
    figure.StopAndSkipGame();
    EXPECT_EQ(finishes, 1);
    h.runFor(0.2f);
    EXPECT_TRUE(touchable("Flag")) << at("Flag").x << "," << at("Flag").y << " tv " << at("TV").x;
    EXPECT_FALSE(shown("Jumper"));
    // After the end the joystick must be off, or a press could still act on a game that is no
    // longer shown.
    EXPECT_FALSE(item<game::ItemJoyStick>("JoyStick").isPlayable);
}

} // namespace
