#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/forest_edge/CowControl.h"
#include "locations/part3/forest_edge/ForestEdgeScene.h"
#include "locations/part3/forest_edge/FrogControl.h"
#include "locations/part3/forest_edge/LocForestEdge.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "support/ForestEdgeSteps.h"

namespace {

using game::FrogStateNames;
using game::LocName;

// The forest edge as the player reaches it: the story done up to the prequel's bunker, opened
// from the third part's map.
class ForestEdgeVisitTest : public test::ForestEdgeSteps {
protected:
    test::FindSteps everything() { return forestEdgeFinds(); }
};

TEST_F(ForestEdgeVisitTest, WalkthroughFromThePortalToTheBearsCap) {
    playThrough(LocName::ForestEdge, test::Visit::first, everything(), [&] { takeTheBearsCap(); });
}

TEST_F(ForestEdgeVisitTest, ReplayedFromTheMapToTheBearsCapAgain) {
    playThrough(LocName::ForestEdge, test::Visit::replay, everything(), [&] { takeTheBearsCap(); });
}

// The first visit, opened (each test starts the search itself).
class ForestEdgeTest : public ForestEdgeVisitTest {
protected:
    void SetUp() override { open(LocName::ForestEdge); }
};

// The arrival keeps the search back: the sheriff speaks only once the portal has faded, and a touch
// in the dark before then reaches nothing under the cover.
TEST_F(ForestEdgeTest, TheSearchBeginsOnlyAfterThePortalArrival) {
    bool started = false;
    location<game::LocForestEdge>()->locStartedCallback.add([&] { started = true; });
    h.runFor(2.5f);
    play.pointer().tapObject("ShipFake2");
    h.runFor(2.7f);
    EXPECT_EQ(storedMask(), 0);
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
    startPlay();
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
    EXPECT_EQ(storedMask(), 0);
}

// From green the frog takes the bug's colour (green stays green); from any other it turns purple,
// eating as the bug before it was eaten, and each coloured meal says so.
TEST_F(ForestEdgeTest, TheFrogTakesABugsColourFromGreenAndTurnsPurpleAfter) {
    startPlay();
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
