/*
 * Plays the arcade location through the helpers of test::ArcadePreqSteps. Two tests run it from
 * start to finish, as a first visit and as a replay, ending with the talk at the door. The others
 * open it in SetUp and check single rules by tapping, holding or dragging objects and letting game
 * time run before reading the controls' state.
 */
#include "locations/prequel/arcade/CarControl.h"
#include "locations/prequel/arcade/HelicopterControl.h"
#include "locations/prequel/arcade/HoneyControl.h"
#include "locations/prequel/arcade/ItemLast_PreqArcade.h"
#include "locations/prequel/arcade/ManholeControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "support/ArcadePreqSteps.h"

namespace {

using game::SwipeDirection;

class ArcadePreqVisitTest : public test::ArcadePreqSteps {
protected:
    test::FindSteps everything() { return arcadePreqFinds(); }
};

TEST_F(ArcadePreqVisitTest, WalkthroughFindsEverythingAndFillAndTolvanTalk) {
    playThrough(game::LocName::Preq_Arcade, test::Visit::first, everything(), [&] { talkAtTheDoor(); });
}

TEST_F(ArcadePreqVisitTest, TheCompletedStreetIsPlayedAgainToTheTalk) {
    playThrough(game::LocName::Preq_Arcade, test::Visit::replay, everything(), [&] { talkAtTheDoor(); });
}

// Opens the location and starts play before each test; the base fixture leaves that to
// playThrough.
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
    // The flag is already set while the ducks are still crossing; they have faded out only by the
    // alpha check further down.
    EXPECT_TRUE(ducks.isDuckGone);
    EXPECT_FALSE(item<plat::Collider2D>("TrafficLight").enabled()) << "not while they cross the first leg";
    h.runFor(9.0f);
    EXPECT_LT(item<plat::SkeletonAnimation>("Ducks").alpha(), 0.01f);
    // With the two taps above this makes five, and index 2 fits a cycle of three lights from 0: 5
    // % 3 = 2.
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
    // Runs well past the car's normal stay, so only the held lemon can explain state 1.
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
    // The bees calm down 2 s after the first tap. If the second tap restarted that time, they
    // would still be wild after these 0.2 s.
    h.runFor(0.2f);
    EXPECT_FALSE(honey.areBeesCrazy) << "the 2 s are not extended";
    EXPECT_FALSE(touchable("Honey"));
}

} // namespace
