/*
 * Plays the forest by gestures, from finding its items to the ticket that the owl drops at the
 * end. The visit tests go through the whole location as a first visit and as a replay. The tests
 * on ForestTest start from an opened first visit and pick out single items, whose rules depend on
 * what was done before: a rock moved, a chest dug out, everything found. The last test needs no
 * scene and checks the owl's flight points alone.
 */
#include "core/progress/DataManager.h"
#include "locations/part1/forest/ItemBat.h"
#include "locations/part1/forest/ItemChest.h"
#include "locations/part1/forest/ItemKeyOfChest.h"
#include "locations/part1/forest/ItemOwlLast.h"
#include "locations/part1/forest/ItemWormAnimControl.h"
#include "locations/part1/forest/LocForest.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "support/ForestSteps.h"

namespace {

using game::SwipeDirection;

// The forest as the player reaches it: the story done up to the school, opened from the map.
class ForestVisitTest : public test::ForestSteps {
protected:
    test::FindSteps everything() { return forestFinds(); }
};

TEST_F(ForestVisitTest, WalkthroughFindsEverythingByGesturesAndTheOwlDropsTheTicket) {
    playThrough(game::LocName::Forest, test::Visit::first, everything(), [&] { catchTheTicket(); });
}

TEST_F(ForestVisitTest, TheCompletedForestIsPlayedAgainToTheTicket) {
    playThrough(game::LocName::Forest, test::Visit::replay, everything(), [&] { catchTheTicket(); });
}

// The first visit, started.
class ForestTest : public ForestVisitTest {
protected:
    void SetUp() override {
        open(game::LocName::Forest);
        startPlay();
    }
};

// The owl drops its ticket once, and the camera closes in on where it lands.
TEST_F(ForestTest, TheOwlDropsTheTicketOnceAndTheCameraFollowsItDown) {
    const auto steps = everything();
    findInTurn(steps);
    auto& owl = item<game::ItemOwlLast>("Owl");
    // The owl sets off only after the last find has been shown, so the wait allows for that
    // display and one second more.
    ASSERT_TRUE(play.runUntil([&] { return owl.isMoving; }, kLastItemShow + 1.0f));
    h.runFor(1.0f);
    scopeScreenToTheGoal();
    play.tap("Owl");
    EXPECT_FALSE(owl.attachedCollider()->enabled()); // the ticket drops once
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 6.0f));
    EXPECT_NEAR(gm->mainCamera->orthographicSize(), 1.5f, 0.01f);
    // Only x and y are compared, since the camera keeps a depth of its own.
    EXPECT_LT(glm::length(glm::vec2(gm->mainCamera->transform().position()) - at("TicketTarget")), 0.01f);
}

TEST_F(ForestTest, SleepingBatWakesOnlyToASwipeDownAndTheOwlOnlyCroaksBeforeTheEnd) {
    auto& bat = item<game::ItemBat>("Bat");
    play.tap("Bat");
    for (SwipeDirection d : {SwipeDirection::up, SwipeDirection::left, SwipeDirection::right}) {
        play.swipe("Bat", d);
    }
    EXPECT_FALSE(bat.isWoken);
    // The wrong gestures must neither wake the bat nor store anything as found.
    EXPECT_EQ(storedMask(), 0);
    EXPECT_FALSE(shown("BatEye1"));
    play.swipe("Bat", SwipeDirection::down);
    EXPECT_TRUE(bat.isWoken);

    auto& owl = item<game::ItemOwlLast>("Owl");
    // Twice, to show that the owl returns to its idle and can croak again, without taking off or
    // giving up the ticket.
    for (int i = 0; i < 2; ++i) {
        play.tap("Owl");
        EXPECT_EQ(owl.skAnim->currentAnimationName(), game::ItemOwlLast::WRONG);
        h.runFor(0.8f);
        EXPECT_EQ(owl.skAnim->currentAnimationName(), game::ItemOwlLast::IDLE);
    }
    EXPECT_FALSE(owl.isMoving);
    EXPECT_FALSE(shown("Ticket"));
}

TEST_F(ForestTest, TheChestKeyFitsOnlyAfterTheChestHasJumped) {
    auto& chest = item<game::ItemChest>("Chest");
    auto& key = item<game::ItemKeyOfChest>("ChestKey");
    // The key is tried at each stage of the chest: buried, dug out, and after its jump. A refused
    // key returns to its origin and leaves activationCount alone, so the count goes from 1 for the
    // shovel to 2 for the accepted key.
    use("ChestKey", "Chest", 0.32f); // right over its place, before the dig
    EXPECT_FALSE(key.isPlaced());
    EXPECT_LT(glm::length(key.transform().position() - key.originPos()), 1e-3f);
    use("Shovel", "Chest");
    EXPECT_EQ(chest.activationCount, 1);
    ASSERT_TRUE(play.runUntil([&] { return shown("ChestJumpClick"); }, 2.0f));
    use("ChestKey", "Chest", 0.32f); // dug out, not yet jumped
    EXPECT_FALSE(key.isPlaced());
    EXPECT_EQ(chest.activationCount, 1);
    play.tap("ChestJumpClick");
    use("ChestKey", "Chest", 0.32f);
    EXPECT_TRUE(key.isPlaced());
    EXPECT_EQ(chest.activationCount, 2);
    EXPECT_EQ(chest.skAnim->currentAnimationName(), game::ItemChest::CHEST_OPEN);
}

TEST_F(ForestTest, AWormPulledExactlyToTheThresholdSpringsBackAndCanBePulledAgain) {
    auto& worm = item<game::ItemWormAnimControl>("WormPull");
    EXPECT_FALSE(touchable("WormPull")); // under the rock
    play.swipe("Rock", SwipeDirection::left);
    h.runFor(1.1f);
    ASSERT_TRUE(touchable("WormPull"));
    const float threshold = game::ItemWormAnimControl::PULL_SHARE * worm.cameraH;
    const glm::vec2 start = at("WormPull");
    struct Pull {
        const char* what;
        float up;
        bool popped;
    };
    // The comparison is strict: a pull of exactly the threshold springs back, and 0.3 beyond it
    // pops the worm. The popping pull comes last because the earlier ones need the worm still in
    // the ground.
    for (const Pull& p :
         {Pull{"a short pull", 0.5f * threshold, false}, Pull{"exactly the threshold", threshold, false},
          Pull{"past it", threshold + 0.3f, true}}) {
        play.pointer().press(start);
        play.pointer().moveTo(start + glm::vec2(0.0f, p.up));
        h.step();
        EXPECT_TRUE(worm.isStretchedSoundPlayed) << p.what; // again on every pull
        play.pointer().release();
        h.step();
        EXPECT_EQ(worm.isPopped, p.popped) << p.what;
        // The stretch is undone on release whether or not the worm popped.
        EXPECT_NEAR(worm.transform().localScale().y, worm.initScale.y, 1e-4f) << p.what;
        if (!p.popped) {
            EXPECT_EQ(worm.skAnim->currentAnimationName(), game::ItemWormAnimControl::IDLE) << p.what;
        }
    }
    ASSERT_TRUE(play.runUntil([&] { return shown("Worm"); }, 2.0f));
}

// Every run draws a new flight, each point on the border of the flight rectangle.
TEST(ForestOwlTest, FlightPointsLieOnTheBorderOfTheRectangle) {
    // The fixed seed makes the 200 draws the same on every run.
    plat::Random rnd(7);
    const glm::vec2 ld{-7.0f, 1.8f};
    const glm::vec2 rt{7.0f, 4.2f};
    int onEdges[2] = {0, 0};
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 p = game::ItemOwlLast::borderPoint(rnd, ld, rt);
        // Exact comparison is meant here: a point on an edge has to carry that edge's coordinate
        // itself, not a value close to it.
        const bool horizontal = p.y == ld.y || p.y == rt.y;
        const bool vertical = p.x == ld.x || p.x == rt.x;
        EXPECT_TRUE(horizontal || vertical) << p.x << ", " << p.y;
        EXPECT_TRUE(p.x >= ld.x && p.x <= rt.x && p.y >= ld.y && p.y <= rt.y);
        EXPECT_EQ(p.z, 0.0f);
        // A corner lies on both kinds of edge and is counted as horizontal, so each point is
        // counted once and the two counts add up to 200.
        ++onEdges[horizontal ? 0 : 1];
    }
    // Both kinds of edge must get more than a quarter of the points, which rules out a flight that
    // keeps to one pair of sides.
    EXPECT_GT(onEdges[0], 50);
    EXPECT_GT(onEdges[1], 50);
}

} // namespace
