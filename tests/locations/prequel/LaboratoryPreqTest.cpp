/*
 * Tests the colour mixing as plain rules and then the laboratory through
 * test::LaboratoryPreqSteps. ColorMixRules is fed with pours and a chosen draw function in place
 * of chance, so its results can be repeated. The scene tests cover the finds one by one, and a
 * second fixture starts at the goal, where the wires lead to the safe and the safe to the crystal.
 * There the views have to be finished in that order, by hand or by a skip.
 */
#include "core/progress/ResourceManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/goals/ItemSafeBase.h"
#include "interaction/goals/ItemSafeNumBtn.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/prequel/laboratory/ColorMixRules.h"
#include "locations/prequel/laboratory/ColorsControl.h"
#include "locations/prequel/laboratory/ItemLast_PreqLaboratory.h"
#include "locations/prequel/laboratory/MixingBottle.h"
#include "platform/render/SpriteRenderer.h"
#include "support/LaboratoryPreqSteps.h"

#include <string>
#include <vector>

namespace {

using game::ColorMixRules;
using game::SwipeDirection;

const plat::Color kRed{0.9f, 0.15f, 0.15f, 1.0f};
const plat::Color kBlue{0.2f, 0.4f, 0.95f, 1.0f};
const plat::Color kYellow{0.95f, 0.85f, 0.15f, 1.0f};
const plat::Color kWin{0.7f, 0.3f, 0.9f, 1.0f};
const plat::Color kFail{0.3f, 0.25f, 0.2f, 1.0f};

// The draw's two ends and its middle: every colour between stays in the range.
const std::vector<std::pair<const char*, ColorMixRules::Draw>> kDraws{
    {"low", [](float low, float) { return low; }},
    {"high", [](float, float high) { return high; }},
    {"middle", [](float low, float high) { return (low + high) / 2.0f; }},
};

TEST(ColorMixRulesTest, TheOrderIsJudgedOnlyByTheFifthPour) {
    struct Case {
        const char* what;
        std::vector<int> poured;
        bool wins;
    };
    // The swapped rows put the mistake at the start and at the end, to show that the whole order
    // counts. In {1, 0, 2, 3, 3} bottle 3 is poured twice: the rules count five pours and judge
    // them without refusing the repeat.
    const std::vector<Case> cases{
        {"the order", {1, 0, 2, 3, 4}, true},
        {"the first two swapped", {0, 1, 2, 3, 4}, false},
        {"the last two swapped", {1, 0, 2, 4, 3}, false},
        {"right but the last", {1, 0, 2, 3, 3}, false},
        {"backwards", {4, 3, 2, 1, 0}, false},
    };
    for (const Case& c : cases) {
        ColorMixRules rules({1, 0, 2, 3, 4}, kWin, kFail);
        plat::Color flask = plat::Color::white();
        for (std::size_t i = 0; i < c.poured.size(); ++i) {
            // The flask returned by one pour is passed into the next. All the bottles hold the
            // same blue here, so the verdict can come only from their ids.
            flask = rules.pour(c.poured[i], kBlue, flask, kDraws[2].second);
            if (i + 1 < c.poured.size()) {
                EXPECT_NE(flask, kFail) << c.what << ": the flask tells nothing before the fifth";
                EXPECT_NE(flask, kWin) << c.what;
            }
        }
        EXPECT_TRUE(rules.allPoured()) << c.what;
        EXPECT_EQ(flask, c.wins ? kWin : kFail) << c.what;
        EXPECT_EQ(rules.isBroken(), !c.wins) << c.what;
        // Both the count and the verdict have to go, or the next attempt would start partly poured
        // or already lost.
        rules.reset();
        EXPECT_EQ(rules.poured(), 0) << c.what;
        EXPECT_FALSE(rules.isBroken()) << c.what << ": a reset forgets the broken order";
    }
}

TEST(ColorMixRulesTest, TheFirstPourGivesItsColourAndTheNextOnesMixInHsv) {
    for (const auto& [what, draw] : kDraws) {
        ColorMixRules rules({0, 1, 2, 3, 4}, kWin, kFail);
        const plat::Color first = rules.pour(0, kRed, plat::Color::white(), draw);
        // The white passed in stands for an empty flask and must not be mixed in, so the result
        // equals the bottle's colour exactly.
        EXPECT_EQ(first, kRed) << what;
        const plat::Color second = rules.pour(1, kYellow, first, draw);
        // The exact mix depends on the draw, so the test asks whether it lies in the range between
        // the two colours. The same check has to hold at the low end, the high end and the middle.
        EXPECT_TRUE(ColorMixRules::isMixOf(second, kRed, kYellow)) << what;
        const plat::Color third = rules.pour(2, kBlue, second, draw);
        EXPECT_TRUE(ColorMixRules::isMixOf(third, second, kBlue)) << what;
        EXPECT_EQ(third.a, 1.0f) << what;
    }
    // These two must fail, one for its hue and one for its brightness; without them a check that
    // accepts everything would pass the loop above.
    EXPECT_FALSE(ColorMixRules::isMixOf(kBlue, kRed, kYellow)) << "blue is not between red and yellow";
    EXPECT_FALSE(ColorMixRules::isMixOf({0.3f, 0.2f, 0.05f, 1.0f}, kRed, kYellow)) << "too dark";
}

class LaboratoryPreqVisitTest : public test::LaboratoryPreqSteps {
protected:
    test::FindSteps everything() { return laboratoryPreqFinds(); }
};

TEST_F(LaboratoryPreqVisitTest, WalkthroughFindsEverythingAndTheCrystalEndsIt) {
    playThrough(game::LocName::Preq_Laboratory, test::Visit::first, everything(), [&] { openTheBox(); });
}

TEST_F(LaboratoryPreqVisitTest, TheCompletedLaboratoryIsPlayedAgainToTheCrystal) {
    playThrough(game::LocName::Preq_Laboratory, test::Visit::replay, everything(), [&] { openTheBox(); });
}

// Opens the laboratory and starts play before each test, with its finds still to be made.
class LaboratoryPreqTest : public LaboratoryPreqVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Preq_Laboratory);
        startPlay();
    }
    game::ColorsControl& colours() { return item<game::ColorsControl>("ColorsControl"); }
};

TEST_F(LaboratoryPreqTest, ACupboardDoorStaysShutWhileItsRockIsThere) {
    play.tap("DoorLeft");
    EXPECT_FALSE(shown("DoorLeftOpened")) << "locked";
    // A door needs both its rock moved and the cupboard unlocked. The left door is tried with
    // neither, then with the rock gone, then with both; the right one is tried unlocked behind its
    // rock.
    play.swipe("RockLeft", SwipeDirection::left);
    h.runFor(0.6f);
    play.tap("DoorLeft");
    EXPECT_FALSE(shown("DoorLeftOpened")) << "still locked";
    use("Key", "CupboardLock");
    EXPECT_FALSE(touchable("DoorRight")) << "unlocked, but its rock is in the way";
    play.tap("DoorLeft");
    EXPECT_TRUE(shown("DoorLeftOpened"));
}

TEST_F(LaboratoryPreqTest, TheTapeHoldsThePaperOnlyWhileItIsOpen) {
    auto& tape = item<game::ItemDefDrag_2>("Tape");
    play.tap("PaperClosed");
    EXPECT_TRUE(shown("PaperOpened"));
    h.runFor(3.1f);
    EXPECT_FALSE(shown("PaperOpened")) << "rolled up again";
    EXPECT_TRUE(shown("PaperClosed"));
    // Dropped on the rolled-up paper, the tape has to be refused, because it can hold only what is
    // open.
    use("Tape", "PaperClosed");
    EXPECT_FALSE(tape.isPlaced());
    h.runFor(0.5f); // back in its place
    play.tap("PaperClosed");
    EXPECT_TRUE(shown("PaperOpened")) << "opened again";
    h.runFor(1.5f); // the drag takes its time too
    use("Tape", "TapeSpot");
    EXPECT_TRUE(tape.isPlaced());
    h.runFor(1.0f);
    EXPECT_TRUE(shown("PaperOpened")) << "taped, it stays open";
    EXPECT_TRUE(touchable("Worm"));
}

TEST_F(LaboratoryPreqTest, TheEggIsTakenOnlyWhileTheBirdIsInTheAir) {
    EXPECT_FALSE(touchable("Egg"));
    play.tap("Bird"); // a fake jump
    // The egg is checked 0.4 s after the tap and again 0.4 s after the swipe below, so the same
    // moment tells a fake jump from a real one.
    h.runFor(0.4f);
    EXPECT_FALSE(touchable("Egg"));
    h.runFor(0.5f);
    play.swipe("Bird", SwipeDirection::left);
    EXPECT_FALSE(touchable("Bird")) << "no touch while it jumps";
    h.runFor(0.4f);
    EXPECT_TRUE(touchable("Egg")) << "after the jump event";
    // By then the jump is over, which has to shut the egg off and make the bird touchable again
    // for another try.
    h.runFor(1.5f);
    EXPECT_FALSE(touchable("Egg")) << "after it got off again";
    EXPECT_TRUE(touchable("Bird"));
    EXPECT_EQ(clipOf("Bird"), "idle");
}

TEST_F(LaboratoryPreqTest, TheSnakeComesOutAtTheSecondDoubleTapAndTheEyesAreGone) {
    play.doubleTap("Eyes");
    EXPECT_TRUE(touchable("Eyes"));
    EXPECT_FALSE(shown("Snake"));
    play.doubleTap("Eyes");
    EXPECT_FALSE(shown("Eyes"));
    EXPECT_FALSE(touchable("Eyes")) << "no third double tap";
    EXPECT_EQ(clipOf("SnakeAnim"), "animation");
    // Lets the coming-out clip finish; the snake can be taken once it idles.
    h.runFor(1.3f);
    EXPECT_EQ(clipOf("SnakeAnim"), "idle");
    EXPECT_TRUE(touchable("Snake"));
}

TEST_F(LaboratoryPreqTest, AWrongOrderExplodesAfterTheFifthAndTheRightOneThenWins) {
    bringTheBottles();
    // The order is read from the layout, so the test follows it if it changes. Swapping the first
    // two bottles makes it wrong from the first pour, while the explosion must still wait for the
    // fifth.
    const std::vector<int> order = layout().tunableInts("bottleOrder");
    std::vector<int> wrong = order;
    std::swap(wrong[0], wrong[1]);
    // A second bottle dropped while one pours goes back, full.
    use("MixBottle" + std::to_string(wrong[0]), "FlaskSpot");
    use("MixBottle" + std::to_string(wrong[1]), "FlaskSpot");
    // Only the first bottle counts; the one dropped while it pours does not advance the index.
    EXPECT_EQ(colours().bottleIndex(), 1);
    h.runFor(1.4f);
    EXPECT_FALSE(touchable("MixBottle" + std::to_string(wrong[0]))) << "poured: not dragged again";
    EXPECT_TRUE(touchable("MixBottle" + std::to_string(wrong[1])));
    // Starts at 1 because the first bottle is already in the flask, while the second was sent back
    // and has to be poured again.
    for (std::size_t i = 1; i < wrong.size(); ++i) {
        pour(wrong[i]);
        if (i + 1 < wrong.size()) {
            EXPECT_FALSE(shown("Boom")) << "nothing tells the order before the fifth";
        }
    }
    EXPECT_TRUE(shown("Boom"));
    EXPECT_FALSE(shown("FlaskFindable"));
    h.runFor(1.1f);
    EXPECT_FALSE(shown("Boom"));
    // The explosion empties the flask and refills the bottles, so the right order can be poured
    // from the start without reopening the location.
    EXPECT_EQ(colours().bottleIndex(), 0);
    for (int id : order) {
        EXPECT_TRUE(touchable("MixBottle" + std::to_string(id))) << "full again";
    }
    pourInOrder();
    h.runFor(0.6f);
    EXPECT_TRUE(touchable("FlaskFindable"));
    // Alpha is set to 1 before comparing, so only the colour itself is judged, however transparent
    // the water is drawn.
    EXPECT_EQ(item<plat::SpriteRenderer>("WaterInFlask").color().withAlpha(1.0f), colours().winColor);
}

TEST_F(LaboratoryPreqTest, TheBoxSleepsUntilEverythingIsFound) {
    play.tapNow("Box");
    h.runFor(0.5f);
    EXPECT_FALSE(shown("WireGameBg"));
    EXPECT_FALSE(touchable("Box"));
}

class LaboratoryPreqGoalTest : public LaboratoryPreqVisitTest {
protected:
    // Everything found before: the goal straight away.
    void SetUp() override {
        open(game::LocName::Preq_Laboratory, test::Visit::replay);
        startPlay();
        findInTurn(everything());
        // A fatal failure in SetUp keeps the test body from running, so no goal test goes on
        // without the clue.
        ASSERT_TRUE(play.runUntil([&] { return clueActivated(); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.tap("Box");
        scopeScreenTo({"WireGameBg"});
    }
    // The skip of the open view's overlay (one view is open at a time).
    void skip() {
        // Gives exactly the one skip that the tap below spends.
        game::ResourceManager::shared().setSkipsCount(1);
        play.tap("MiniGameSkipButton");
    }
};

TEST_F(LaboratoryPreqGoalTest, SkippingTheWiresFinishesThemAsByHand) {
    skip();
    h.runFor(0.35f);
    EXPECT_TRUE(shown("Lamp0"));
    waitUntilShown("SafeGameBg", 2.0f);
    EXPECT_FALSE(shown("WireGameBg"));
}

TEST_F(LaboratoryPreqGoalTest, SkippingTheSafeTapsOnlyTheDigitsNotYetRightAndLiftsTheCrystalOnce) {
    connectTheWires();
    waitUntilShown("SafeGameBg", 2.0f);
    scopeScreenTo({"SafeGameBg"});
    // The first digit set by hand.
    for (int c = 0; c < 10 && play.textOf("SafeBtn0Digit") != "1"; ++c) {
        play.tap("SafeBtn0");
    }
    std::vector<int> taps(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Added after the first digit was set by hand, so the counts hold only the taps made by
        // the skip.
        item<game::ItemSafeNumBtn>("SafeBtn" + std::to_string(i)).clickedEvent.add([&taps, i](int) {
            ++taps[i];
        });
    }
    const int before1 = std::stoi(play.textOf("SafeBtn1Digit"));
    const int before2 = std::stoi(play.textOf("SafeBtn2Digit"));
    int unlocks = 0;
    item<game::ItemSafeBase>("Safe").OnSafeUnlocked.addListener([&unlocks] { ++unlocks; });
    skip();
    EXPECT_FALSE(touchable("SafeBtn1")) << "the skip enters the code alone";
    h.runFor(8.0f);
    EXPECT_EQ(taps[0], 0);
    // The taps needed to go up from the shown digit to 8, passing 9 to 0 if necessary: from 3 it
    // is 5, from 9 it is 9, and from 8 it is none. Adding 10 keeps the remainder from being
    // negative.
    EXPECT_EQ(taps[1], (8 - before1 + 10) % 10);
    EXPECT_EQ(taps[2], (4 - before2 + 10) % 10);
    // The skip and the correct code must not both open the safe, so the unlock is heard once.
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(shown("SafeGameBg"));
    EXPECT_TRUE(shown("CrystalSwiper"));
    EXPECT_TRUE(shown("TableDigits"));
    raiseTheCrystal();
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
}

} // namespace
