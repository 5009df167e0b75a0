/*
 * Plays the mental hospital from start to finish, then pokes at its separate chains out of order.
 * The walkthroughs hand `hospitalFinds()` and the closing domino game to `playThrough`, once for a
 * first visit and once for a replay. The chain tests each open the location through `toTheWard()`,
 * act on one character or object and read back the clip it shows and what can be touched. Where
 * the ward needs time, they wait for a condition with a limit in seconds, so a chain that stalls
 * fails instead of hanging.
 */
#include "support/MentalHospitalSteps.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using game::LocName;

class MentalHospitalVisitTest : public test::MentalHospitalSteps {};

TEST_F(MentalHospitalVisitTest, WalkthroughFindsEverythingAndBeatsVelmiraAtDominoes) {
    playThrough(LocName::MentalHospital, test::Visit::first, hospitalFinds(), [&] { beatVelmira(); });
}

TEST_F(MentalHospitalVisitTest, TheCompletedHospitalIsPlayedAgainToTheSecondTalk) {
    // Takes the same finds and the same ending as the first visit; just the kind of visit differs.
    playThrough(LocName::MentalHospital, test::Visit::replay, hospitalFinds(), [&] { beatVelmira(); });
}

} // namespace

namespace {

using game::SwipeDirection;

// The ward's chains as a player can poke at them, out of the walkthrough's order.
class MentalHospitalChainTest : public test::MentalHospitalSteps {
protected:
    // Has to come first in each chain test, since there is no `SetUp` that opens the location.
    void toTheWard() {
        open(LocName::MentalHospital);
        startPlay();
    }
    // A step of a chain and the clip the character shows after it.
    struct Poke {
        const char* what;
        std::function<void()> act;
        const char* clip;
    };
    // The clip is read as soon as `act` returns, with no time run in between, so a step that needs
    // time must run it itself. A wrong clip is reported under the step's `what` and the remaining
    // steps still run.
    void pokeInTurn(const std::string& character, const std::vector<Poke>& pokes) {
        for (const Poke& p : pokes) {
            SCOPED_TRACE(p.what);
            p.act();
            EXPECT_EQ(clipOf(character), p.clip);
        }
    }
    float lampY() { return at("Lamp").y; }
};

TEST_F(MentalHospitalChainTest, TheLampsChainTakesOnlyLeftSwipesAndOnlyOnceTheNewspaperShookTheCobweb) {
    toTheWard();
    EXPECT_FALSE(touchable("LampChain")) << "held by the cobweb";
    EXPECT_FALSE(touchable("Lamp")) << "out of reach";
    findNewspaper();
    ASSERT_TRUE(play.runUntil([&] { return touchable("LampChain"); }, 3.0f)) << "the landing frees the chain";
    // Both ends come from the layout, so moving the lamp there does not break the test.
    const float top = layout().object("Lamp").pos.y;
    const float bottom = layout().tunable("finalLampY");
    struct Swipe {
        SwipeDirection direction;
        int lowered; // thirds of the way down after it
    };
    // Wrong directions are mixed in before and after the first left swipe; each must leave the
    // count of thirds as it was.
    const std::vector<Swipe> swipes{{SwipeDirection::right, 0}, {SwipeDirection::left, 1},
                                    {SwipeDirection::up, 1},    {SwipeDirection::down, 1},
                                    {SwipeDirection::left, 2},  {SwipeDirection::left, 3}};
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(static_cast<int>(s.direction));
        play.swipe("LampChain", s.direction);
        // With a top of 9 and a bottom of 3, one left swipe expects 9 + (3 - 9) * 1 / 3 = 7, and
        // the third lands on 3.
        EXPECT_NEAR(lampY(), top + (bottom - top) * static_cast<float>(s.lowered) / 3.0f, 0.01f);
        EXPECT_EQ(touchable("Lamp"), s.lowered == 3);
    }
    EXPECT_FALSE(touchable("LampChain")) << "no fourth swipe";
}

TEST_F(MentalHospitalChainTest, TheLizardSnapsOnlyAtFliesWithinReachGrowsFullerAndFallsOnceTheyAreGone) {
    toTheWard();
    // Waits for a moment when the lizard can be touched but no fly is near enough, so the tap is
    // sure to miss.
    ASSERT_TRUE(play.runUntil([&] { return touchable("Lizard") && !flyWithinReach(-0.1f); }, 10.0f));
    play.tapNow("Lizard");
    EXPECT_EQ(clipOf("Lizard"), "1_middle_lose") << "a snap at nothing";
    EXPECT_TRUE(fliesLeft());
    // `full` is the number its clips carry after the meal. In the first pass the attack clip
    // contains "1_" and the rest is "2_idle"; the last pass goes from "3_" to "4_idle". That makes
    // three flies, after which none are left.
    for (int full = 2; full <= 4; ++full) {
        SCOPED_TRACE(full);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Lizard") && flyWithinReach(); }, 12.0f));
        play.tapNow("Lizard");
        EXPECT_NE(clipOf("Lizard").find(std::to_string(full - 1) + "_"), std::string::npos);
        EXPECT_NE(clipOf("Lizard").find("_attack"), std::string::npos);
        ASSERT_TRUE(play.runUntil([&] { return touchable("Lizard"); }, 2.0f));
        EXPECT_EQ(clipOf("Lizard"), std::to_string(full) + "_idle");
    }
    EXPECT_FALSE(fliesLeft());
    EXPECT_FALSE(touchable("SleepingPills")) << "the last fly eaten, it still sits on them";
    // Eating the last fly is not enough: it takes one more tap to make the lizard fall and uncover
    // the pills.
    play.tap("Lizard");
    ASSERT_TRUE(play.runUntil([&] { return touchable("SleepingPills"); }, 2.0f));
    EXPECT_EQ(clipOf("Lizard"), "fall_idle");
    EXPECT_FALSE(touchable("Lizard"));
}

TEST_F(MentalHospitalChainTest, OnlyTheRightMedicineCalmsEitherPatientAndAWrongOneAfterItChangesNothing) {
    toTheWard();
    // Returns the wait as a step to be run later. `s` is copied because the parameter is gone by
    // the time `pokeInTurn` calls it.
    const auto wait = [&](float s) { return [&, s] { h.runFor(s); }; };
    pokeInTurn("Sleeper", {
                              {"the lotion makes him cry", [&] { use("Lotion", "SleeperSpot"); }, "cry"},
                              {"until the cry is over", wait(1.3f), "idle"},
                              {"the pills put him to sleep",
                               [&] {
                                   // The pills lie under the lizard, so it has to be fed and
                                   // brought down before they can be used.
                                   feedTheLizard();
                                   use("SleepingPills", "SleeperSpot");
                               },
                               "sleep_1"},
                              {"the lotion after them", [&] { use("Lotion", "SleeperSpot"); }, "sleep_1"},
                          });
    EXPECT_TRUE(touchable("ZZ"));
    pokeInTurn("PinkPatient",
               {
                   {"a first touch angers him", [&] { play.tap("PinkPatient"); }, "anger_2"},
                   {"a second one too",
                    [&] {
                        // He cannot be teased again until he is touchable, so the wait keeps the
                        // tap from being lost. A failed `ASSERT` leaves just this lambda, and the
                        // clip is still checked afterwards.
                        ASSERT_TRUE(play.runUntil([&] { return touchable("PinkPatient"); }, 1.5f));
                        play.tap("PinkPatient");
                    },
                    "anger_2"},
                   {"the third frightens him",
                    [&] {
                        ASSERT_TRUE(play.runUntil([&] { return touchable("PinkPatient"); }, 1.5f));
                        // The same touch as before with a different answer: the reaction depends
                        // on how many touches came earlier.
                        play.tap("PinkPatient");
                    },
                    "action"},
                   {"the bandage makes him nervous", [&] { use("Bandage", "PinkSpot"); }, "nervose"},
                   {"the syringe makes him happy", [&] { use("Syringe", "PinkSpot"); }, "happy"},
                   {"the bandage after it", [&] { use("Bandage", "PinkSpot"); }, "happy"},
               });
    EXPECT_TRUE(touchable("Stars"));
    EXPECT_FALSE(touchable("PinkPatient")) << "calm now, he takes no more teasing";
}

TEST_F(MentalHospitalChainTest, TheWalkerOffersHisSocksOnlyOnASocksWalkAndNeverWearsThemOnceTaken) {
    toTheWard();
    // "walk_1" is the walk without socks, so this tap must neither stop him nor bring out the
    // socks.
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Walker") == "walk_1" && touchable("Walker"); }, 3.0f));
    play.tap("Walker");
    EXPECT_EQ(clipOf("Walker"), "walk_1") << "he walks on";
    EXPECT_FALSE(shown("Socks"));
    // Stopped in the rest after a walk in socks: he still has them on.
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Walker") == "walk_2"; }, 30.0f));
    // "idle_2" is the rest that follows "walk_2"; the tap has to fall in it for the socks to be
    // offered.
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Walker") == "idle_2"; }, 10.0f));
    play.tap("Walker");
    ASSERT_TRUE(play.runUntil([&] { return touchable("Socks"); }, 1.0f));
    const glm::vec2 stopped = at("Walker");
    h.runFor(2.0f);
    EXPECT_LT(glm::distance(at("Walker"), stopped), 0.01f) << "he waits while he offers them";
    play.tap("Socks");
    // Two whole rounds of walks: never in socks again.
    bool socksAgain = false;
    // Guards the check for socks: without it, a walker who stood still for the whole time would
    // pass too.
    bool walked = false;
    // Sixty steps of 0.5 s watch him for 30 s, looking at his clip twice a second.
    for (int i = 0; i < 60; ++i) {
        h.runFor(0.5f);
        socksAgain = socksAgain || clipOf("Walker") == "walk_2" || touchable("Socks");
        walked = walked || clipOf("Walker") == "walk_1";
    }
    EXPECT_TRUE(walked);
    EXPECT_FALSE(socksAgain);
}

TEST_F(MentalHospitalChainTest, VelmiraAnswersATouchAndOffersTheBoardOnlyOnceHerInvitationHasPlayed) {
    toTheWard();
    // Touches go to a separate object, while the answering clip plays on "Velmira".
    play.tap("VelmiraClicker");
    EXPECT_EQ(clipOf("Velmira"), "click");
    h.runFor(1.0f);
    EXPECT_EQ(clipOf("Velmira"), "idle");
    EXPECT_FALSE(shown("GameBoard"));
    // The invitation comes after everything has been found and the clue is active, so the whole
    // list is played here first.
    findInTurn(hospitalFinds());
    ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
    scopeScreenToTheGoal();
    talk("VelmiraCloud", 9, true);
    ASSERT_TRUE(play.runUntil([&] { return clipOf("Velmira") == "wanna_play"; }, 1.0f));
    // Checked while "wanna_play" is still showing; the board opens up by the time she has moved on
    // to "waiting".
    EXPECT_FALSE(touchable("GameBoard")) << "not before her invitation has played";
    EXPECT_FALSE(touchable("VelmiraClicker"));
    ASSERT_TRUE(play.runUntil([&] { return touchable("GameBoard"); }, 2.0f));
    EXPECT_EQ(clipOf("Velmira"), "waiting");
}

TEST_F(MentalHospitalChainTest, TheBedTakesSideSwipesOnlyUntilItsLastCover) {
    toTheWard();
    play.swipe("Bed", SwipeDirection::up);
    EXPECT_TRUE(shown("BedCover0")) << "an upward swipe moves no cover";
    findTeddy();
    // The last cover stays in view, yet the bed takes no more touches once the teddy is found.
    EXPECT_TRUE(shown("BedCover2"));
    EXPECT_FALSE(touchable("Bed"));
}

} // namespace
