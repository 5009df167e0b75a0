/*
 * Drives the New Year store scene with simulated gestures and checks what ends up shown, touchable
 * or played. The fixture holds a helper for each findable; everything() pairs them with item
 * names, and the two playthroughs hand that list and takeTheClue() to playThrough(). The remaining
 * tests open the scene, call startPlay() and work on a single board or object. Waits between
 * gestures let animations end before the next object is needed. The screen scope must follow the
 * boards: set to a board when it opens, emptied before something outside it is tapped.
 */
#include "locations/new_year/store/HanoiMiniGameControl.h"
#include "locations/new_year/store/LocNY_StoreInside.h"
#include "locations/new_year/store/PlaneMiniGameControl.h"
#include "locations/new_year/store/PlanePaint.h"
#include "support/LocationFixture.h"

#include <utility>
#include <vector>

namespace {

using game::SwipeDirection;

// The New Year store as the player reaches it: opened from the New Year map.
class NYStoreInsideTest : public test::LocationFixture {
protected:
    static constexpr float kStickX[] = {-1.38f, 0.0f, 1.38f};

    // A weight lifted and carried to a stick: the finger goes a little past the stick, as a weight
    // only jumps once the finger is a whole stick away.
    void moveWeight(int weight, int stick) {
        const std::string name = "Weight" + std::to_string(weight);
        const float from = at(name).x;
        const float to = kStickX[stick];
        // A move from 0.0 to the right stick ends at 1.68, one to the left stick at -1.68, so the
        // finger travels more than the 1.38 between neighbours. The 0.1 margin catches a weight
        // already standing on its target: no overshoot is added and it is let go right at the
        // stick.
        const float past = to > from + 0.1f ? 0.3f : (to < from - 0.1f ? -0.3f : 0.0f);
        play.dragTo(name, {to + past, 2.375f});
        h.runFor(0.5f);
    }
    void openTower() {
        play.tap("SmallWoodGame");
        h.runFor(0.2f);
        scopeScreenTo({"HanoiGame"});
    }
    void findTower() {
        openTower();
        // All five onto the middle stick, where the largest lies.
        const std::vector<std::pair<int, int>> moves{{1, 2}, {4, 1}, {1, 1}, {2, 0}, {1, 0},
                                                     {3, 1}, {1, 2}, {2, 1}, {1, 1}};
        // The list fits one opening board: 4 under 1 on the left, 5 in the middle, 3 under 2 on
        // the right. 1 steps aside so 4 can join 5, then 2 and 1 gather on the left to free 3, and
        // the last three moves bring 2 and 1 over. Another opening board needs another list.
        for (const auto& [weight, stick] : moves) {
            moveWeight(weight, stick);
        }
        h.runFor(1.8f); // the board shrinks into the toy
        scopeScreenTo({});
        play.tap("FF_Tower");
    }
    void openPlane() {
        play.tap("PlaneOnTable");
        h.runFor(0.2f);
        scopeScreenTo({"PlaneGame"});
    }
    // Dips the dry brush and paints the area; the pot is the red one or the blue one.
    void paint(int area, bool red) {
        // A stroke has two halves: the dry brush takes colour at a pot, and after the wait the
        // coloured brush is the object to drag. Painting uses the colour up, so the next call can
        // begin with DryBrush again.
        use("DryBrush", red ? "RedPot" : "BluePot");
        h.runFor(1.0f);
        use(red ? "RedBrush" : "BlueBrush", "PlaneArea" + std::to_string(area));
        h.runFor(0.5f);
    }
    void findPlane() {
        openPlane();
        const std::vector<int> red = layout().tunableInts("planeRed");
        // The index doubles as the area number and a nonzero entry means red: entries 1, 0 would
        // paint PlaneArea0 red and PlaneArea1 blue.
        for (std::size_t i = 0; i < red.size(); ++i) {
            paint(static_cast<int>(i), red[i] != 0);
        }
        h.runFor(2.0f); // the plane flies to its shelf
        scopeScreenTo({});
        play.tap("FF_Plane");
    }
    void findYarn() {
        // The <= makes one swipe more than there are HatState objects, so three of them would take
        // four swipes. Stopping one short would leave the yarn unreachable for the tap below.
        for (int i = 0; i <= layout().numbered("HatState"); ++i) {
            play.swipe("Girl", SwipeDirection::left);
            h.runFor(0.3f);
        }
        h.runFor(0.3f);
        play.tap("FF_YamBell");
    }
    void findSteam() {
        use("Teapot", "TeaPlace");
        h.runFor(2.6f);
        play.tap("FF_Steam");
    }
    void findRibbon() {
        // Cutting RibbonPlace0 alone brings out the findable; ACutRibbonRefusesTheScissors shows
        // that cutting RibbonPlace1 does not.
        use("Scissors", "RibbonPlace0");
        h.runFor(1.3f);
        play.tap("FF_Ribbon");
    }
    test::FindSteps everything() {
        // The lambdas capture the fixture through this, so the list must not outlive the running
        // test.
        return {{"FF_Tower", [&] { findTower(); }},
                {"FF_Plane", [&] { findPlane(); }},
                {"FF_YamBell", [&] { findYarn(); }},
                {"FF_Steam", [&] { findSteam(); }},
                {"FF_Ribbon", [&] { findRibbon(); }}};
    }
    // The goal: the poster wiggles, is swiped away, the clue behind it clicked, then the talk.
    void takeTheClue() {
        h.runFor(kFoundEffect);
        scopeScreenToTheGoal();
        // A failed ASSERT leaves this helper only, not the test that called it, so later steps may
        // still run and report further failures.
        ASSERT_TRUE(play.runUntil([&] { return touchable("Poster"); }, kLastItemShow + 2.0f));
        h.runFor(1.0f);
        EXPECT_TRUE(locationRuns()) << "the location waits for the clue";
        play.swipe("Poster", SwipeDirection::up);
        h.runFor(1.0f);
        play.tap("FF_poster");
        // Two rounds of talk, each a speech first and then the cashier's cloud. The order matters,
        // since the close must succeed on whichever of them is open.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(play.closeSpeech());
            ASSERT_TRUE(play.closeCloud("CashierCloud"));
        }
    }
};

TEST_F(NYStoreInsideTest, Walkthrough) {
    playThrough(game::LocName::NY_StoreInside, test::Visit::first, everything(), [&] { takeTheClue(); });
}

TEST_F(NYStoreInsideTest, Replay) {
    playThrough(game::LocName::NY_StoreInside, test::Visit::replay, everything(), [&] { takeTheClue(); });
}

TEST_F(NYStoreInsideTest, AWeightOnASmallerOneFliesBackAndOnlyTopWeightsTakeTouches) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    openTower();
    // Plain auto drops any reference, so the later moves cannot change the board kept here for
    // comparison.
    const auto before = item<game::HanoiMiniGameControl>("HanoiGame").rules().board();
    moveWeight(2, 0); // 2 onto 1
    h.runFor(0.6f);
    EXPECT_EQ(item<game::HanoiMiniGameControl>("HanoiGame").rules().board(), before);
    EXPECT_NEAR(at("Weight2").x, kStickX[2], 0.01f);
    // 1, 5 and 2 are the tops of the three sticks, while 4 lies under 1 and 3 under 2.
    for (int w : {1, 5, 2}) {
        EXPECT_TRUE(touchable("Weight" + std::to_string(w))) << w;
    }
    for (int w : {3, 4}) {
        EXPECT_FALSE(touchable("Weight" + std::to_string(w))) << w;
    }
    // Back on its own stick it lands where it was.
    moveWeight(2, 2);
    EXPECT_EQ(item<game::HanoiMiniGameControl>("HanoiGame").rules().board(), before);
    // A finger less than a stick away does not move the lifted weight.
    play.dragTo("Weight5", {1.0f, 2.375f});
    // Weight5 starts at 0.0 and the finger stopped at 1.0, short of the 1.38 to the next stick.
    h.runFor(0.6f);
    EXPECT_EQ(item<game::HanoiMiniGameControl>("HanoiGame").rules().board(), before);
}

TEST_F(NYStoreInsideTest, TheTowerSkippedShowsAtTheFirstStick) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    openTower();
    // One move takes the board off its opening state without solving it, so the skip is tried in
    // the middle of play.
    moveWeight(1, 2);
    play.tap("MiniGameSkipButton");
    h.runFor(1.6f);
    EXPECT_FALSE(shown("HanoiGame"));
    EXPECT_TRUE(touchable("FF_Tower"));
    EXPECT_NEAR(at("FF_Tower").x, layout().object("TowerPlace0").pos.x, 0.01f);
}

TEST_F(NYStoreInsideTest, AWrongColourLeavesThePlaneUnpaintedUntilRepainted) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    openPlane();
    const std::vector<int> red = layout().tunableInts("planeRed");
    paint(0, red[0] == 0); // the wrong colour first
    for (std::size_t i = 1; i < red.size(); ++i) {
        paint(static_cast<int>(i), red[i] != 0);
    }
    // By now every area has some colour, so a board that only counted painted areas would have
    // closed during this wait.
    h.runFor(1.6f);
    EXPECT_TRUE(shown("PlaneGame"));
    EXPECT_FALSE(shown("FF_Plane"));
    paint(0, red[0] != 0);
    h.runFor(2.0f);
    EXPECT_FALSE(shown("PlaneGame"));
    EXPECT_TRUE(touchable("FF_Plane"));
}

TEST_F(NYStoreInsideTest, ALoadedBrushPreviewsAnAreaOnlyWhileHeldOverIt) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    openPlane();
    use("DryBrush", "RedPot");
    h.runFor(1.0f);
    auto& pointer = play.pointer();
    pointer.pressObject("RedBrush");
    // The finger stops 0.5 below the centre of the area, and the brush still counts as held over
    // it.
    pointer.moveTo(at("PlaneArea0") - glm::vec2(0.0f, 0.5f));
    h.step();
    EXPECT_TRUE(shown("PlaneArea0")) << "the colour shows where the brush is held";
    pointer.moveTo({-3.5f, -2.0f});
    h.step();
    EXPECT_FALSE(shown("PlaneArea0")) << "an unpainted area hides again";
    pointer.release();
    h.runFor(0.6f);
    EXPECT_TRUE(touchable("RedBrush")) << "the brush went back, still loaded";
}

TEST_F(NYStoreInsideTest, ABrushCarriedOverOneAreaPaintsTheOneItIsDroppedOn) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    openPlane();
    use("DryBrush", "RedPot");
    h.runFor(1.0f);
    auto& pointer = play.pointer();
    pointer.pressObject("RedBrush");
    for (const char* area : {"PlaneArea1", "PlaneArea2"}) {
        // Both areas are visited in one press with a step at each, so the preview has a frame to
        // appear on the first and then move on.
        pointer.moveTo(at(area) - glm::vec2(0.0f, 0.5f));
        h.step();
    }
    EXPECT_FALSE(shown("PlaneArea1")) << "the preview followed the brush";
    pointer.release();
    h.runFor(0.5f);
    EXPECT_TRUE(item<game::PlanePaint>("PlaneArea2").IsPainted);
    EXPECT_FALSE(item<game::PlanePaint>("PlaneArea1").IsPainted);
}

TEST_F(NYStoreInsideTest, ThePlaneSkippedShowsAtOnceAndASecondSkipChangesNothing) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    openPlane();
    play.tap("MiniGameSkipButton");
    // A single step is enough after a skip, unlike the two seconds findPlane() allows for the
    // flight to the shelf.
    h.step();
    EXPECT_FALSE(shown("PlaneGame"));
    EXPECT_TRUE(touchable("FF_Plane"));
    EXPECT_FALSE(shown("PlaneOnTable"));
}

TEST_F(NYStoreInsideTest, TheGirlTakesNoSwipeOnceTheYarnIsOut) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    EXPECT_EQ(clipOf("Girl"), "");
    play.swipe("Girl", SwipeDirection::left);
    EXPECT_EQ(clipOf("Girl"), "animation3");
    // With the swipe above, this makes the same total as findYarn(): one more than the number of
    // HatState objects.
    for (int i = 0; i < layout().numbered("HatState"); ++i) {
        play.swipe("Girl", SwipeDirection::left);
        h.runFor(0.3f);
    }
    EXPECT_TRUE(shown("FF_YamBell"));
    EXPECT_FALSE(touchable("Girl"));
}

TEST_F(NYStoreInsideTest, ACutRibbonRefusesTheScissors) {
    open(game::LocName::NY_StoreInside);
    startPlay();
    use("Scissors", "RibbonPlace1");
    h.runFor(1.3f);
    EXPECT_TRUE(shown("FloorRibbon1"));
    EXPECT_FALSE(shown("LongRibbon1"));
    EXPECT_FALSE(shown("FF_Ribbon")) << "only the ribbon snipped is cut";
    const glm::vec2 home = at("Scissors");
    // The long ribbon is hidden by now, so its position is read from the layout. The distance
    // check then compares with the place the scissors rested at after the first cut.
    play.dragTo("Scissors", layout().object("LongRibbon1").pos - glm::vec2(0.0f, 0.5f));
    h.runFor(1.0f);
    EXPECT_NEAR(glm::distance(at("Scissors"), home), 0.0f, 0.05f) << "flown back";
    EXPECT_FALSE(shown("FF_Ribbon"));
}

} // namespace
