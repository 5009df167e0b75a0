/*
 * Plays the old man's yard by simulated gestures. Two tests go through the whole location to the
 * garage, on a first visit and on a replay. The others start a first visit and try one puzzle each
 * with wrong, early or repeated gestures: barbecue and mower, rock, umbrella, valve, moles and
 * garage door. They read positions, touch, pictures and the stored mask of finds, and let game
 * time run on where a movement must end first.
 */
#include "locations/part1/old_man_yard/ItemMole_2.h"
#include "locations/part1/old_man_yard/ItemRock.h"
#include "locations/part1/old_man_yard/LawnMowerControl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Transform.h"
#include "support/OldManYardSteps.h"

#include <algorithm>
#include <cmath>

namespace {

using game::SwipeDirection;

// The old man's yard as the player reaches it: the story done up to the festival town.
class OldManYardVisitTest : public test::OldManYardSteps {
protected:
    test::FindSteps everything() { return yardFinds(); }
};

TEST_F(OldManYardVisitTest, WalkthroughFindsEverythingAndEndsInTheGarage) {
    playThrough(game::LocName::OldManYard, test::Visit::first, everything(), [&] { intoTheGarage(); });
}

TEST_F(OldManYardVisitTest, TheCompletedYardIsPlayedAgainToTheGarage) {
    playThrough(game::LocName::OldManYard, test::Visit::replay, everything(), [&] { intoTheGarage(); });
}

// The first visit, started.
class OldManYardTest : public OldManYardVisitTest {
protected:
    // Leaves the tests of this fixture with the location open and play started, so they begin
    // directly with their gestures.
    void SetUp() override {
        open(game::LocName::OldManYard);
        startPlay();
    }
};

// The barbecue has a fixed order: door unlocked, lid opened, fuel lit, then the meat. A tool used
// too early must return and change nothing, so that it can be used again later.
TEST_F(OldManYardTest, TheRawMeatGoesBackUntilTheFuelBurnsAndExtraSparePartsChangeNothing) {
    play.tap("RoofFlap");
    use("BarbecueKey", "BarbecueDoor");
    // The resting place is read before the first drag, as the point the meat has to return to.
    const glm::vec2 meatAt = at("RawMeat");
    use("RawMeat", "BarbecueLid");
    h.runFor(0.5f);
    EXPECT_TRUE(shown("RawMeat"));
    EXPECT_NEAR(glm::distance(at("RawMeat"), meatAt), 0.0f, 0.01f) << "back where it lay";
    use("Fuel", "BarbecueLid"); // the lid is still shut: the fuel goes back too
    h.runFor(0.5f);
    EXPECT_FALSE(shown("BarbecueFire"));
    play.tap("BarbecueLid");
    use("Fuel", "BarbecueLid");
    EXPECT_TRUE(shown("BarbecueFire"));
    use("RawMeat", "BarbecueLid");
    EXPECT_TRUE(shown("Meat"));

    auto& mower = item<game::LawnMowerControl>("TallGrass");
    EXPECT_FALSE(touchable("LawnMower")) << "broken, it takes no swipe";
    use("SparePart0", "LawnMower");
    EXPECT_FALSE(touchable("LawnMower"));
    use("SparePart1", "LawnMower");
    EXPECT_TRUE(touchable("LawnMower"));
    // Called directly, because both spare parts are already used up. The counter must stop at
    // sparePartCount and not run past it.
    mower.sparePartUsed(); // one more than it needs
    EXPECT_EQ(mower.sparePartCounter, mower.sparePartCount);
    play.swipe("LawnMower", SwipeDirection::right); // not before the left swipe
    h.runFor(0.2f);
    EXPECT_FALSE(shown("Watch"));
    play.swipe("LawnMower", SwipeDirection::left);
    // The watch is checked after the whole movement, with a tenth of a second to spare.
    h.runFor(game::LawnMowerControl::MOWER_MOVE_DUR + 0.1f);
    EXPECT_TRUE(shown("Watch"));
    EXPECT_FALSE(touchable("Watch")) << "under the mower";
    // Read once the mower stands still, so any further shift would come from the second swipe.
    const glm::vec2 left = at("LawnMower");
    play.swipe("LawnMower", SwipeDirection::left); // a second left swipe does nothing
    h.runFor(0.3f);
    EXPECT_NEAR(glm::distance(at("LawnMower"), left), 0.0f, 0.01f);
}

TEST_F(OldManYardTest, TheRockRollsBackTwoSecondsAfterItArrivesAndTheRingUnderItIsOutOfReachAgain) {
    const float origin = at("Rock").x;
    // The distance comes from the layout, so the test follows a change made there. The rock has
    // three places: origin - delta, origin and origin + delta.
    const float delta = layout().tunable("rockDeltaMove");
    play.swipe("Rock", SwipeDirection::right);
    h.runFor(game::ItemRock::MOVE_DUR + 0.05f);
    EXPECT_NEAR(at("Rock").x, origin + delta, 0.01f);
    EXPECT_TRUE(touchable("Ring"));
    play.swipe("Rock", SwipeDirection::right); // already on that side
    h.runFor(game::ItemRock::MOVE_DUR + 0.05f);
    EXPECT_NEAR(at("Rock").x, origin + delta, 0.01f);
    // A swipe moves the rock by one place. From the right side a left swipe ends at origin, where
    // the rock covers the ring again.
    play.swipe("Rock", SwipeDirection::left); // back to the middle, not on to the left
    h.runFor(game::ItemRock::MOVE_DUR + 0.05f);
    EXPECT_NEAR(at("Rock").x, origin, 0.01f);
    EXPECT_FALSE(touchable("Ring"));

    play.swipe("Rock", SwipeDirection::left);
    h.runFor(game::ItemRock::MOVE_DUR + 0.05f);
    EXPECT_NEAR(at("Rock").x, origin - delta, 0.01f);
    // About 0.05 seconds of the idle time are already gone after the wait above, so this check
    // falls roughly 0.55 seconds before the rock starts back.
    h.runFor(game::ItemRock::IDLE_TIME - 0.6f);
    EXPECT_NEAR(at("Rock").x, origin - delta, 0.01f) << "still aside";
    // The 0.6 seconds use up the rest of the idle time, MOVE_DUR covers the way back and 0.1 is
    // margin.
    h.runFor(0.6f + game::ItemRock::MOVE_DUR + 0.1f);
    EXPECT_NEAR(at("Rock").x, origin, 0.01f) << "rolled back by itself";
    EXPECT_FALSE(touchable("Ring"));
}

TEST_F(OldManYardTest, TheUmbrellaShowsOnlyInItsStandAndIsTakenOnlyOnceOpened) {
    EXPECT_FALSE(play.shown("Umbrella"));
    use("FoldedUmbrella", "UmbrellaStand");
    ASSERT_TRUE(play.shown("Umbrella"));
    EXPECT_EQ(play.pictureOf("Umbrella"), "") << "closed, it shows the folded picture only";
    EXPECT_TRUE(play.shown("UmbrellaClosed"));
    play.tap("Umbrella"); // a click before it is opened
    // A find sets its bit in the stored mask, so 0 means that the early click did not collect the
    // umbrella.
    EXPECT_EQ(storedMask(), 0);
    play.doubleTap("Umbrella");
    EXPECT_EQ(play.pictureOf("Umbrella"), layout().object("Umbrella").picture);
    EXPECT_FALSE(play.shown("UmbrellaClosed"));
    EXPECT_EQ(storedMask(), 0) << "the double tap only opens it";
    play.tap("Umbrella");
    // The umbrella is find number 4, and it is the only one made so far: the mask is exactly 16.
    EXPECT_EQ(storedMask(), 1 << 4);
}

TEST_F(OldManYardTest, TheValveTurnsASpinAndAHalfBackwardsAndTheBranchGrowsOnlyAfterward) {
    use("ValveDrag", "Tap");
    EXPECT_FALSE(shown("ValveDrag"));
    const plat::Transform& valve = test::nodeNamed(location<game::Location>()->gameObject(), "ValveClick");
    // Read before the tap, so that the first step of the turn is counted as well.
    float last = valve.localEulerAngles().z;
    float turned = 0.0f;
    play.tapNow("ValveClick");
    EXPECT_FALSE(touchable("ValveClick"));
    const double start = e.time().time();
    while (e.time().time() - start < 1.6) {
        h.step();
        const float now = valve.localEulerAngles().z;
        float step = now - last;
        // The angle may jump by a full circle between frames. From 10 to 350 the raw step is 340,
        // which rounds to one circle and becomes -20. This holds as long as the valve turns less
        // than 180 degrees in a frame.
        step -= 360.0f * std::round(step / 360.0f); // unwrapped frame to frame
        turned += step;
        last = now;
    }
    // One and a half turns backwards are -1.5 * 360 = -540. The end angle alone could not tell
    // this from half a turn.
    EXPECT_NEAR(turned, -540.0f, 1.0f);
    EXPECT_TRUE(shown("Branch"));
    EXPECT_FALSE(touchable("Branch")) << "still growing";
    h.runFor(1.0f);
    EXPECT_TRUE(touchable("Branch"));
}

TEST_F(OldManYardTest, MolesNeverRepeatAHoleTheThirdHitKnocksOutAndOnlyTheKnockedOutMoleGivesTheGlasses) {
    std::vector<int> ups;
    // No hole has the number -1, so the first mole passes the comparison.
    int previous = -1;
    for (int round = 0; round < 4; ++round) { // missed moles cost nothing
        int up = -1;
        ASSERT_TRUE(play.runUntil([&] { return (up = moleUp()) >= 0; }, 6.0f));
        EXPECT_NE(up, previous);
        previous = up;
        // Waits until the mole is down again; otherwise the next round would find the same mole
        // still up and take it for a repeat.
        ASSERT_TRUE(play.runUntil([&] { return moleUp() < 0; }, 3.0f));
    }
    const int dizzyBefore = timesPlayed("moleDizzy");
    int last = -1;
    for (int hit = 0; hit < 3; ++hit) {
        last = whackAMole();
        ASSERT_GE(last, 0);
        // previous still holds the last missed mole here, so the no-repeat rule is also checked
        // across the change from misses to hits.
        EXPECT_NE(last, previous);
        previous = last;
        if (hit < 2) {
            EXPECT_EQ(item<game::ItemMole_2>(mole(last)).state, game::ItemMole_2::State::dizzy);
        }
    }
    // The dizzy sound belongs to the first two hits. The third plays the sad sound instead, which
    // is why the count grows by 2 and not by 3.
    EXPECT_EQ(timesPlayed("moleDizzy"), dizzyBefore + 2);
    EXPECT_EQ(timesPlayed("racoonSadSound"), 1);
    EXPECT_EQ(item<game::ItemMole_2>(mole(last)).state, game::ItemMole_2::State::ko);
    EXPECT_EQ(clipOf(mole(last)), game::ItemMole_2::KO);
    h.runFor(4.0f);
    EXPECT_EQ(moleUp(), last) << "the knocked-out mole stays; no other comes up";
    EXPECT_EQ(play.pictureOf("Glasses"), "") << "hidden until the mole is clicked";
    EXPECT_EQ(storedMask(), 0);
    play.tap(mole(last));
    // The click goes to the mole, yet it is the glasses, find number 7, that are stored.
    EXPECT_NE(storedMask() & (1 << 7), 0);
}

TEST_F(OldManYardTest, TheGarageDoorRisesOnlyOnTheFirstSwipeAndATouchBeforeItDoesNothing) {
    // The garage comes into play only after all finds are made. The pause after each lets its
    // effect finish before the next gesture.
    for (const auto& [name, find] : everything()) {
        SCOPED_TRACE(name);
        find();
        h.runFor(kFoundEffect);
    }
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    h.runFor(1.2f);
    play.tap("Garage");
    h.runFor(0.5f);
    EXPECT_TRUE(locationRuns()) << "the door is still down";
    play.swipe("Garage", SwipeDirection::left); // any direction raises it
    h.runFor(0.6f);
    // The door's raised position, taken after its movement; the swipe down must not change it.
    const glm::vec2 top = at("GarageDoor");
    play.swipe("Garage", SwipeDirection::down);
    h.runFor(0.6f);
    EXPECT_NEAR(glm::distance(at("GarageDoor"), top), 0.0f, 0.01f);
    play.tap("Garage");
    ASSERT_TRUE(play.closeSpeech());
    endsOnTheMap();
}

} // namespace
