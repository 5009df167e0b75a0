/*
 * Plays the garage through simulated taps, swipes and drags and checks what the player would see,
 * hear and have stored. The two walkthroughs share one list of finds and one ending, once for a
 * first visit and once for a replay. The remaining tests start from a freshly opened first visit
 * and take one puzzle each, mostly trying a step too early before doing it in its turn. Time moves
 * only as a test runs it, so each wait has to outlast the animation it covers or stop short of it
 * on purpose.
 */
#include "locations/part1/garage/ItemRaccoon.h"
#include "locations/part1/garage/RaccoonMover.h"
#include "platform/audio/AudioSystem.h"
#include "support/GarageSteps.h"
#include "ui/narrative/NarrativeCloud.h"

#include <algorithm>

namespace {

using game::SwipeDirection;

// Billy's garage as the player reaches it: the story done up to the old man's yard.
class GarageVisitTest : public test::GarageSteps {
protected:
    test::FindSteps everything() { return garageFinds(); }
};

TEST_F(GarageVisitTest, WalkthroughFindsEverythingAndBillyGivesUp) {
    playThrough(game::LocName::Garage, test::Visit::first, everything(), [&] { billyGivesUp(); });
    EXPECT_EQ(timesPlayed("garageBillyArrest"), 1);
}

TEST_F(GarageVisitTest, TheCompletedGarageIsPlayedAgainToBillysArrest) {
    playThrough(game::LocName::Garage, test::Visit::replay, everything(), [&] { billyGivesUp(); });
}

// The first visit, started.
class GarageTest : public GarageVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Garage);
        startPlay();
    }
};

// A catch ends the raccoon's round in two stages: the finish is raised at the tap, while the stop
// comes only after the show has played out. The raccoon to be fed takes no touch until that stop.
TEST_F(GarageTest, TheCaughtRaccoonFinishesItsShowSinksOnceAndGoesAtTheEndOfTheFrame) {
    auto& mover = item<game::RaccoonMover>("RaccoonPeek");
    int finishes = 0;
    mover.actionFinishedCallback.add([&] { ++finishes; });
    bool stopped = false;
    mover.stoppedMovingCallback.add([&] {
        stopped = true;
        EXPECT_TRUE(play.shown("RaccoonPeek")) << "still there inside the frame it stops";
    });
    // Caught on its way up.
    ASSERT_TRUE(play.runUntil([&] { return play.shown("RaccoonPeek") && at("RaccoonPeek").y < 0.0f; }, 5.0f));
    // It was seen below zero just before, so the next moment above zero lies on the way up and not
    // on the way down.
    ASSERT_TRUE(play.runUntil([&] { return at("RaccoonPeek").y > 0.0f; }, 3.0f));
    play.tapNow("RaccoonPeek");
    EXPECT_EQ(finishes, 1);
    // The wait ends 0.6 s short of a full rise plus the visible time, so the check falls before
    // the stop.
    h.runFor(layout().tunable("raccoonMoveDur") + layout().tunable("raccoonVisibleDur") - 0.6f);
    EXPECT_FALSE(stopped) << "it shows itself out first";
    EXPECT_FALSE(touchable("Raccoon"));
    ASSERT_TRUE(play.runUntil([&] { return stopped; }, 2.0f));
    // The stop callback still sees the raccoon, so one more frame must pass before it can be
    // checked as gone.
    h.step();
    EXPECT_FALSE(play.shown("RaccoonPeek")) << "gone after that frame";
    EXPECT_EQ(finishes, 1) << "finished once";
    EXPECT_TRUE(touchable("Raccoon"));
    EXPECT_EQ(clipOf("RaccoonAnim"), "sad");
}

TEST_F(GarageTest, TheHideSoundPlaysEveryThirdAppearance) {
    // One appearance takes a move up and a move down, hence the doubled move time, plus the pauses
    // in view and out of view.
    const float cycle = 2.0f * layout().tunable("raccoonMoveDur") + layout().tunable("raccoonVisibleDur") +
                        layout().tunable("raccoonInvisibleDur");
    // Both counts are taken as differences, since the raccoon may already have appeared before the
    // test gets here.
    const int before = timesPlayed("racoonHideSound");
    const int shown = item<game::RaccoonMover>("RaccoonPeek").soundCounter;
    h.runFor(cycle * 6.0f + 0.1f);
    const int now = item<game::RaccoonMover>("RaccoonPeek").soundCounter;
    EXPECT_GE(now - shown, 6);
    // The difference of the two whole divisions counts the multiples of three passed on the way:
    // from 4 to 10 appearances it gives 3 - 1 = 2, for the sixth and the ninth.
    EXPECT_EQ(timesPlayed("racoonHideSound") - before, now / 3 - shown / 3);
}

TEST_F(GarageTest, TheBananaWaitsForTheCaughtRaccoonAndASadClickFindsNothing) {
    play.tap("LockerRightClosed");
    const glm::vec2 bananaAt = at("Banana");
    use("Banana", "Raccoon");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Banana"), bananaAt), 0.0f, 0.01f) << "back while it still pops about";
    catchTheRaccoon();
    const int sad = timesPlayed("racoonSadSound");
    play.tap("Raccoon");
    EXPECT_EQ(clipOf("RaccoonAnim"), "sad click");
    EXPECT_EQ(timesPlayed("racoonSadSound"), sad + 1);
    EXPECT_EQ(storedMask(), 0);
    // The click clip plays once and falls back to the sad one, which the banana then replaces.
    h.runFor(1.0f);
    EXPECT_EQ(clipOf("RaccoonAnim"), "sad");
    use("Banana", "Raccoon");
    EXPECT_EQ(clipOf("RaccoonAnim"), "happy");
    play.tap("Raccoon");
    // The find is stored only by a tap on the fed raccoon; the same tap while it was sad left the
    // mask at 0.
    EXPECT_EQ(storedMask(), 1);
}

TEST_F(GarageTest, TheBoxTheWingAndTheExtinguisherEachWaitForTheirTurn) {
    play.swipe("Box", SwipeDirection::down); // before the three pulls: ignored
    for (int i = 0; i < 3; ++i) {
        play.swipe("Box", SwipeDirection::up);
        h.runFor(0.7f);
    }
    play.swipe("Box", SwipeDirection::up); // after them only down or left lets the glove out
    h.runFor(1.1f);
    EXPECT_FALSE(touchable("Glove"));
    play.swipe("Box", SwipeDirection::left);
    h.runFor(1.1f);
    EXPECT_TRUE(touchable("Glove"));

    play.swipe("Papers", SwipeDirection::up); // papers ignore up and right
    play.swipe("Papers", SwipeDirection::right);
    // The top paper still has its layout picture, so neither swipe moved the pile and the key
    // under it stays out of reach.
    EXPECT_EQ(play.pictureOf("Paper0"), layout().object("Paper0").picture);
    EXPECT_FALSE(touchable("Key"));

    play.tap("LockerLeftClosed");
    const glm::vec2 wingAt = at("Wing");
    use("Glue", "PlaneNoWing");
    h.runFor(1.0f); // the mark not yet full
    use("Wing", "PlaneNoWing");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Wing"), wingAt), 0.0f, 0.01f) << "back until the glue has set";

    EXPECT_FALSE(shown("BagOpen"));
    const glm::vec2 extAt = at("Extinguisher");
    use("Extinguisher", "BagDrop");
    h.runFor(0.5f);
    EXPECT_NEAR(glm::distance(at("Extinguisher"), extAt), 0.0f, 0.01f) << "back while the bag is shut";
}

TEST_F(GarageTest, TheSwitchTakesNoTapBeforeEverythingIsFoundAndTheGarageHasNoMusic) {
    // The click goes to the button's place on the screen, whether or not the button takes touches
    // at that time.
    play.click(play.pointer().toScreen(at("SwitchButton")));
    h.runFor(2.0f);
    EXPECT_TRUE(play.shown("LightRed"));
    EXPECT_FALSE(play.shown("Billy"));
    EXPECT_EQ(location<game::Location>()->GetBgMusicSound(), nullptr);
}

} // namespace
