#include "locations/prequel/arcade/CarControl.h"
#include "locations/prequel/arcade/HelicopterControl.h"
#include "locations/prequel/arcade/HoneyControl.h"
#include "locations/prequel/arcade/ItemLast_PreqArcade.h"
#include "locations/prequel/arcade/ManholeControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "support/LocationFixture.h"

namespace {

using game::SwipeDirection;

class ArcadePreqVisitTest : public test::LocationFixture {
protected:
    game::CarControl& car() { return item<game::CarControl>("CarControl"); }
    // Waits for the car to stop, uncovers its fruit and returns its state.
    int uncoverTheFruit() {
        EXPECT_TRUE(play.runUntil([&] { return touchable("Car"); }, 20.0f)) << "the car never stopped";
        play.swipe("Car", SwipeDirection::up);
        return car().stateIndex;
    }
    // The car comes with its fruits in turn: at most one round of them.
    void uncoverTheFruitOf(int state) {
        for (int stop = 0; stop < static_cast<int>(game::CarControl::IDLE_FRUITS_STATE.size()); ++stop) {
            if (uncoverTheFruit() == state || HasFailure()) {
                return;
            }
            ASSERT_TRUE(play.runUntil([&] { return !touchable("Car"); }, 1.0f)) << "the swipe did not take";
            h.runFor(0.5f);
        }
        ADD_FAILURE() << "the car never brought fruit " << state;
    }
    test::FindSteps everything() {
        return {
            {"Hearts",
             [&] {
                 use("Bread", "BoyBird");
                 h.runFor(1.6f);
                 play.tap("Hearts");
             }},
            {"HotDog",
             [&] {
                 play.swipe("Sign", SwipeDirection::left);
                 h.runFor(0.6f);
                 play.tap("HotDog");
             }},
            {"Umbrella",
             [&] {
                 use("Wrench", "PipeSpot");
                 h.runFor(2.0f);
                 play.tap("Umbrella");
             }},
            {"ManHole",
             [&] {
                 play.tap("TrafficLight");
                 play.tap("TrafficLight");
                 h.runFor(1.3f); // the ducks off the manhole
                 play.tap("ManHole");
             }},
            {"Box",
             [&] {
                 auto& heli = item<game::HelicopterControl>("HelicopterControl");
                 // Caught as it starts to fall.
                 ASSERT_TRUE(play.runUntil([&] { return !heli.isBoxFalling; }, 4.0f));
                 ASSERT_TRUE(play.runUntil([&] { return heli.isBoxFalling; }, 20.0f));
                 use("Parachute", "Box");
                 h.runFor(0.3f);
                 play.tap("Box");
             }},
            {"Apple",
             [&] {
                 uncoverTheFruitOf(0);
                 play.tap("Apple");
             }},
            {"Hamster",
             [&] {
                 uncoverTheFruitOf(2);
                 use("Carrot", "HamsterAnim");
                 play.tap("Hamster");
             }},
            {"Honey",
             [&] {
                 play.tap("Crane");
                 h.runFor(5.3f); // watered, the bees settle on the flower
                 play.tap("Honey");
             }},
        };
    }
    // Fill comes out and talks with Tolvan; the last line ends the visit with no closing line.
    void talkAtTheDoor() {
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        EXPECT_FALSE(shown("Door"));
        EXPECT_TRUE(shown("Fill"));
        for (int i = 0; i < game::ItemLast_PreqArcade::EXCHANGES; ++i) {
            ASSERT_TRUE(play.runUntil([&] { return shown("FillCloud"); }, 3.0f)) << "Fill's line " << i + 1;
            ASSERT_TRUE(play.closeCloud("FillCloud"));
            ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)) << "Tolvan's line " << i + 1;
            ASSERT_TRUE(play.closeSpeech());
        }
    }
};

TEST_F(ArcadePreqVisitTest, WalkthroughFindsEverythingAndFillAndTolvanTalk) {
    playThrough(game::LocName::Preq_Arcade, test::Visit::first, everything(), [&] { talkAtTheDoor(); });
}

TEST_F(ArcadePreqVisitTest, TheCompletedStreetIsPlayedAgainToTheTalk) {
    playThrough(game::LocName::Preq_Arcade, test::Visit::replay, everything(), [&] { talkAtTheDoor(); });
}

class ArcadePreqTest : public ArcadePreqVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Preq_Arcade);
        startPlay();
    }
};

TEST_F(ArcadePreqTest, TheDucksCrossOnceAndTheLightsGoOnCycling) {
    auto& ducks = item<game::ManholeControl>("ManholeControl");
    play.tap("Ducks");
    EXPECT_FALSE(item<plat::Collider2D>("Ducks").enabled()) << "no click while they quack";
    h.runFor(0.9f);
    EXPECT_TRUE(item<plat::Collider2D>("Ducks").enabled());
    play.tap("TrafficLight");
    play.tap("TrafficLight");
    EXPECT_TRUE(ducks.isDuckGone);
    EXPECT_FALSE(item<plat::Collider2D>("TrafficLight").enabled()) << "not while they cross the first leg";
    h.runFor(9.0f);
    EXPECT_LT(item<plat::SkeletonAnimation>("Ducks").alpha(), 0.01f);
    for (int i = 0; i < 3; ++i) {
        play.tap("TrafficLight");
    }
    EXPECT_EQ(ducks.lightIndex, 2);
    EXPECT_TRUE(shown("Light2"));
    EXPECT_FALSE(shown("Light0"));
}

TEST_F(ArcadePreqTest, AFruitHeldKeepsTheCarWaiting) {
    ASSERT_EQ(uncoverTheFruit(), 0);
    uncoverTheFruitOf(1);
    play.pointer().press(play.pointer().centreOf("Lemon"));
    h.runFor(game::CarControl::CAR_INSIDE_DUR + 2.0f);
    EXPECT_EQ(car().stateIndex, 1) << "the car waits while the lemon is held";
    play.pointer().release();
    h.runFor(0.5f);
    EXPECT_EQ(car().stateIndex, 2);
}

TEST_F(ArcadePreqTest, TheParachuteIsRefusedUnlessTheBoxFallsAndTheHoneyStaysGuarded) {
    auto& heli = item<game::HelicopterControl>("HelicopterControl");
    ASSERT_FALSE(heli.isBoxFalling);
    use("Parachute", "Box"); // the box still on the helicopter
    EXPECT_FALSE(heli.isParachutePlaced);
    auto& honey = item<game::HoneyControl>("HoneyControl");
    play.tap("HoneyGuard");
    EXPECT_TRUE(honey.areBeesCrazy);
    h.runFor(1.5f);
    play.tap("HoneyGuard"); // again, while they are wild
    h.runFor(0.2f);
    EXPECT_FALSE(honey.areBeesCrazy) << "the 2 s are not extended";
    EXPECT_FALSE(touchable("Honey"));
}

} // namespace
