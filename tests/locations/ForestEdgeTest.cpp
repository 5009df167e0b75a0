#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/forest_edge/CowControl.h"
#include "locations/part3/forest_edge/ForestEdgeScene.h"
#include "locations/part3/forest_edge/FrogControl.h"
#include "locations/part3/forest_edge/LocForestEdge.h"
#include "locations/PartThreeFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "support/FindInTurn.h"

namespace {

using game::FrogStateNames;
using game::LocName;
using game::SwipeDirection;

class ForestEdgeTest : public test::PartThreeFixture<game::LocForestEdge> {
protected:
    void open(bool completedBefore = false, int foundMask = 0) {
        PartThreeFixture::open(LocName::ForestEdge, game::forestEdgeLayoutPath(), completedBefore, foundMask);
    }
    int found() const { return PartThreeFixture::found(LocName::ForestEdge); }

    void findBasket() {
        play.swipe("BasketCover", SwipeDirection::right);
        h.runFor(0.5f);
        for (const char* m : {"Mushroom1", "Mushroom2", "Mushroom3"}) {
            use(m, "BasketSpot");
        }
        ASSERT_TRUE(shown("Basket"));
        play.tap("Basket");
    }
    void findShip() { play.tap("ShipFake2"); }
    void findNest() {
        use("Axe", "TreeCutSpot");
        ASSERT_TRUE(play.runUntil([&] { return shown("Nest"); }, 2.0f));
        play.tap("Nest");
    }
    void findMilk() {
        for (const char* b : {"Brick1", "Brick2", "Brick3"}) {
            use(b, std::string("BrickSlot") + b[5]);
        }
        auto& cow = item<game::CowControl>("Cow");
        ASSERT_TRUE(play.runUntil([&] { return cow.actionCompleted(); }, 4.0f)); // over the bridge
        play.tap("Cow");
        ASSERT_TRUE(shown("Milk"));
        play.tap("Milk");
    }
    void feed(const char* bug) {
        use(bug, "PondFrog");
        h.runFor(1.0f); // the eating
    }
    void findFrog() {
        play.tap("PondFrog"); // out of the pond
        h.runFor(0.7f);
        feed("BugRed");
        feed("BugBlue");
        play.tap("PondFrog");
        ASSERT_TRUE(shown("Frog"));
        play.tap("Frog");
    }
    // From the first find to the map again.
    void playToTheEnd(bool replay = false) {
        const test::FindSteps steps{
            {"Basket", [&] { findBasket(); }}, {"Ship", [&] { findShip(); }}, {"Nest", [&] { findNest(); }},
            {"Milk", [&] { findMilk(); }},     {"Frog", [&] { findFrog(); }},
        };
        test::ScreenCheckOptions screen;
        screen.seenAs = test::seenAsIn(game::forestEdgeLayoutPath());
        EXPECT_SCREEN_OK(h, screen);
        test::findInTurn(
            h, steps, [&] { return findsMade(LocName::ForestEdge, replay); }, screen);
        ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
        wakeTheBear();
        play.tap("Bear");
        ASSERT_TRUE(play.runUntil([&] { return touchable("Cap"); }, 3.0f));
        screen.scope = {&loc->gameObject()}; // the bar shows its goal card
        EXPECT_SCREEN_OK(h, screen);
        play.swipe("Cap", SwipeDirection::up);
        ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
        endsOnTheMap(LocName::ForestEdge);
    }
    void wakeTheBear() {
        ASSERT_TRUE(play.runUntil([&] { return touchable("Bear"); }, 3.0f)); // the mango fell and woke it
    }
};

TEST_F(ForestEdgeTest, WalkthroughFromThePortalToTheBearsCap) {
    open();
    startSearch();
    playToTheEnd();
}

TEST_F(ForestEdgeTest, ReplayedFromTheMapToTheBearsCapAgain) {
    open(true);
    startSearch();
    playToTheEnd(true);
}

// The arrival keeps the search back: the sheriff speaks only once the portal has faded, and a touch
// in the dark before then reaches nothing under the cover.
TEST_F(ForestEdgeTest, TheSearchBeginsOnlyAfterThePortalArrival) {
    open();
    bool started = false;
    loc->locStartedCallback.add([&] { started = true; });
    h.runFor(2.5f);
    play.pointer().tapObject("ShipFake2");
    h.runFor(2.7f);
    EXPECT_EQ(found(), 0);
    EXPECT_FALSE(speech->isOpened());
    EXPECT_TRUE(shown("BlackCover"));
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 1.5f));
    EXPECT_FALSE(shown("BlackCover"));
    EXPECT_FALSE(started);
    ASSERT_TRUE(play.closeSpeech());
    EXPECT_TRUE(started);
}

// Refused until their moment: the sleeping bear, a mushroom on the covered basket, a bug for a
// frog still in the pond.
TEST_F(ForestEdgeTest, BearBasketAndFrogWaitForTheirTurn) {
    open();
    startSearch();
    auto& bear = item<plat::SkeletonAnimation>("Bear");
    play.pointer().tapObject("Bear");
    h.runFor(0.5f);
    EXPECT_EQ(bear.currentAnimationName(), "sleep");
    struct Case {
        const char* item;
        const char* place;
    };
    for (const Case& c : {Case{"Mushroom1", "BasketSpot"}, Case{"BugRed", "PondFrog"}}) {
        auto& drag = item<game::ItemDefDrag_2>(c.item);
        use(c.item, c.place);
        h.runFor(0.5f);
        EXPECT_FALSE(drag.isPlaced()) << c.item;
        EXPECT_LT(glm::length(drag.transform().position() - drag.originPos()), 1e-3f) << c.item;
    }
    EXPECT_EQ(item<game::FrogControl>("PondFrog").currentState(), FrogStateNames::Green);
    EXPECT_EQ(found(), 0);
}

// From green the frog takes the bug's colour (green stays green); from any other it turns purple,
// eating as the bug before it was eaten, and each coloured meal says so.
TEST_F(ForestEdgeTest, TheFrogTakesABugsColourFromGreenAndTurnsPurpleAfter) {
    open();
    startSearch();
    play.tap("PondFrog");
    h.runFor(0.7f);
    auto& frog = item<game::FrogControl>("PondFrog");
    auto& sk = item<plat::SkeletonAnimation>("PondFrog");
    int coloured = 0;
    frog.OnPurpleFrogActivated.addListener([&] { ++coloured; });
    struct Meal {
        const char* bug;
        const char* eats;
        const char* idles;
        FrogStateNames colour;
        int coloured;
    };
    const Meal meals[] = {
        {"BugGreen", "green_eat", "green_idle2", FrogStateNames::Green, 0},
        {"BugRed", "green_eat", "red_idle", FrogStateNames::Red, 1},
        {"BugBlue", "red_eat", "purple_idle", FrogStateNames::Purple, 2},
    };
    for (const Meal& m : meals) {
        use(m.bug, "PondFrog");
        EXPECT_EQ(sk.currentAnimationName(), m.eats) << m.bug;
        EXPECT_EQ(frog.currentState(), m.colour) << m.bug;
        h.runFor(1.0f);
        EXPECT_EQ(sk.currentAnimationName(), m.idles) << m.bug;
        EXPECT_EQ(coloured, m.coloured) << m.bug;
    }
    play.tap("PondFrog");
    EXPECT_TRUE(shown("Frog"));
    EXPECT_FALSE(shown("PondFrog"));
}

} // namespace
