#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/forest_edge/BasketControl.h"
#include "locations/part3/forest_edge/CowControl.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "locations/part3/forest_edge/ForestEdgeBearControl.h"
#include "locations/part3/forest_edge/ForestEdgeScene.h"
#include "locations/part3/forest_edge/FrogControl.h"
#include "locations/part3/forest_edge/LocForestEdge.h"
#include "locations/PartThreeFixture.h"
#include "platform/physics/Collider2D.h"
#include "support/FindInTurn.h"

namespace {

using game::FrogStateNames;
using game::LocName;
using game::SwipeDirection;

class ForestEdgeTest : public test::PartThreeFixture<game::LocForestEdge> {
protected:
    void SetUp() override { open(LocName::ForestEdge, game::forestEdgeLayoutPath()); }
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
};

TEST_F(ForestEdgeTest, WalkthroughFromThePortalToTheBearsCap) {
    startSearch();
    const test::FindSteps steps{
        {"Basket", [&] { findBasket(); }}, {"Ship", [&] { findShip(); }}, {"Nest", [&] { findNest(); }},
        {"Milk", [&] { findMilk(); }},     {"Frog", [&] { findFrog(); }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::forestEdgeLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
    ASSERT_TRUE(play.runUntil([&] { return touchable("Bear"); }, 3.0f)); // the mango fell, the bear woke
    play.tap("Bear");
    ASSERT_TRUE(play.runUntil([&] { return touchable("Cap"); }, 3.0f));
    play.swipe("Cap", SwipeDirection::up);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f));
    endsOnTheMap(LocName::ForestEdge);
}

} // namespace
