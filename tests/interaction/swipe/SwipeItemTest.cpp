/*
 * Drives swipe items with scripted touches and checks what a swipe in a given direction and at a
 * given speed does to them. Plain items finish on the swipe itself, a moved item finishes only
 * once it has arrived and its conditions agree, and covers free the item beneath them as they go.
 * Tests set the fields and handlers of an item, initialize it, swipe, and then run the clock to
 * look at motion in progress and at its end. Colliders, sounds and finish counts are the evidence.
 */
#include "interaction/finds/ItemWhoHidesFindable.h"
#include "interaction/finds/ItemWhoHidesFindable_2.h"
#include "interaction/GestureScript.h"
#include "interaction/swipe/ItemDefSwipe.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "interaction/TouchScene.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace {

using game::SwipeDirection;

// Compares each axis on its own, so a failure tells which one is off.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class SwipeItemTest : public test::TouchScene {
protected:
    // A quick swipe of length 1 from p in the direction.
    void swipe(game::IGestureListener& item, glm::vec2 p, SwipeDirection dir, int frames = 4) {
        // Up is positive y. The last branch takes right and anything not named before it.
        const glm::vec2 d = dir == SwipeDirection::up     ? glm::vec2(0, 1)
                            : dir == SwipeDirection::down ? glm::vec2(0, -1)
                            : dir == SwipeDirection::left ? glm::vec2(-1, 0)
                                                          : glm::vec2(1, 0);
        test::GestureScript touch{h, item};
        // The length is fixed at 1, so the number of frames alone sets the speed: 40 frames make
        // the swipe ten times slower than 4.
        touch.drag(p, p + d, frames);
    }
};

struct SwipeCase {
    SwipeDirection dir;
    int frames;
    bool finishes;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter. Without it a
// failing row would appear as raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << "dir " << static_cast<int>(c.dir) << " over " << c.frames << " frames";
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class SwipeDirectionTest : public SwipeItemTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeDirectionTest, OnlyAQuickSwipeToTheRightFinishes) {
    const auto c = GetParam();
    auto& item = makeItem<game::ItemDefSwipe>("hat", {0, 0, 0});
    item.swipeDirection = SwipeDirection::right;
    int finished = 0;
    item.actionFinishedCallback += [&] { ++finished; };
    initialize(item);
    swipe(item, {0, 0}, c.dir, c.frames);
    // A finish shows in four places that must agree: the callback, the placed state, the collider
    // switched off and the sound. A refused swipe must leave all four untouched.
    EXPECT_EQ(finished, c.finishes ? 1 : 0);
    EXPECT_EQ(item.isPlaced(), c.finishes);
    EXPECT_EQ(collider(item), !c.finishes);
    EXPECT_EQ(playsOf("swiped"), c.finishes ? 1 : 0);
}

// Three rows are quick but go the wrong way, and the last goes the right way but slowly, so
// direction and speed are each tested alone.
INSTANTIATE_TEST_SUITE_P(Table, SwipeDirectionTest,
                         ::testing::Values(SwipeCase{SwipeDirection::right, 4, true},
                                           SwipeCase{SwipeDirection::left, 4, false},
                                           SwipeCase{SwipeDirection::up, 4, false},
                                           SwipeCase{SwipeDirection::down, 4, false},
                                           SwipeCase{SwipeDirection::right, 40, false})); // too slow

TEST_F(SwipeItemTest, ManyDirectionsFinishAndEverySwipeIsReported) {
    auto& item = makeItem<game::ItemDefSwipe_2>("curtain", {0, 0, 0});
    item.swipeDirection = {SwipeDirection::left, SwipeDirection::up};
    // Keeps the item touchable after it finishes, which the third swipe below depends on.
    item.disableInteractionAtFinish = false;
    item.swipeSound = clip("curtain_swish");
    std::vector<SwipeDirection> reported;
    int finished = 0;
    item.OnSwiped += [&](SwipeDirection d) { reported.push_back(d); };
    item.actionFinishedCallback += [&] { ++finished; };
    initialize(item);
    // Down is not among the accepted directions: it is reported through OnSwiped but does not
    // finish. Of three swipes, three are reported and two finish.
    swipe(item, {0, 0}, SwipeDirection::down);
    EXPECT_EQ(finished, 0);
    swipe(item, {0, 0}, SwipeDirection::up);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(playsOf("curtain_swish"), 1);
    // The item's own clip takes the place of the common one; they are not played together.
    EXPECT_EQ(playsOf("swiped"), 0);
    swipe(item, {0, 0}, SwipeDirection::left); // also after it finished
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(reported,
              (std::vector<SwipeDirection>{SwipeDirection::down, SwipeDirection::up, SwipeDirection::left}));
}

TEST_F(SwipeItemTest, MissingCommonSwipeSoundLeavesACrashKeyAndStillPlays) {
    // Puts an empty SoundsData under the name of the common sounds, so the swipe finds no clip
    // there. The item has no swipeSound of its own to use instead.
    e.system<plat::DataAssets>().registerAsset<game::SoundsData>(
        "UIAndCommonSounds", [] { return std::make_shared<game::SoundsData>(); });
    auto& item = makeItem<game::ItemDefSwipe_2>("curtain", {0, 0, 0});
    item.swipeDirection = {SwipeDirection::right};
    initialize(item);
    swipe(item, {0, 0}, SwipeDirection::right);
    auto& crash = e.system<plat::CrashReporter>();
    EXPECT_EQ(crash.customKey("info_3"), std::optional<std::string>("loc:none audio info is null"));
    EXPECT_FALSE(crash.customKey("info_1").has_value());
    // The missing sound is only noted: the swipe still places the item.
    EXPECT_TRUE(item.isPlaced());
}

class MovedAfterSwipedTest : public SwipeItemTest {
protected:
    plat::GameObject& room = e.createObject("room");
    game::ItemMovedAfterSwiped& item = makeItem<game::ItemMovedAfterSwiped>("box", {1, 1, 0.2f}, &room);
    int finished = 0;
    int starts = 0;
    void SetUp() override {
        // Moving the parent keeps local and world places apart. The item is at (1, 1) in the room
        // and so at (2, 1) in the world, which is where the swipes begin, while destPoint is
        // local.
        room.transform().setPosition({1, 0, 0});
        item.swipeDirection = {SwipeDirection::right, SwipeDirection::left};
        item.destPoint = {3, 1};
        item.dur = 1.0f;
        item.actionFinishedCallback += [this] { ++finished; };
        item.OnStartMoving.addListener([this] { ++starts; });
        initialize(item);
    }
};

TEST_F(MovedAfterSwipedTest, MovesLinearlyToItsPointAndThenFinishes) {
    swipe(item, {2, 1}, SwipeDirection::right);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(collider(item)); // off while it moves
    EXPECT_EQ(playsOf("swiped"), 1);
    h.runFor(0.5f);
    // Halfway through the 1 s move from x 1 to 3 the item is at 2. The tolerance leaves room for
    // the whole frames the clock runs in.
    EXPECT_NEAR(item.transform().localPosition().x, 1.0f + 2.0f * 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    // 1.05 s in all, just past the duration. The finish belongs to the arrival, not to the swipe,
    // and z keeps its 0.2 since destPoint has only x and y.
    h.runFor(0.55f);
    expectNear(item.transform().localPosition(), {3.0f, 1.0f, 0.2f});
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(item.isPlaced());
    EXPECT_FALSE(item.isSwipeSoundPlayed());
}

TEST_F(MovedAfterSwipedTest, RefusedCompletionSlidesBackAndCanBeSwipedAgain) {
    std::vector<SwipeDirection> asked;
    // The condition is given the direction of the swipe, so one item can refuse right and accept
    // left.
    item.additionalConditionForCompletion += [&](SwipeDirection d) {
        asked.push_back(d);
        return d == SwipeDirection::left;
    };
    swipe(item, {2, 1}, SwipeDirection::right);
    h.runFor(1.05f);
    EXPECT_EQ(asked, (std::vector<SwipeDirection>{SwipeDirection::right}));
    // Touch is back as soon as the completion is refused, while the item has yet to slide home.
    EXPECT_TRUE(collider(item));
    EXPECT_EQ(finished, 0);
    h.runFor(0.1f);
    EXPECT_GT(item.transform().localPosition().x, 1.2f); // 0.3 s back, still on its way
    h.runFor(0.25f);
    expectNear(item.transform().localPosition(), {1.0f, 1.0f, 0.2f});
    // Clears the sound of the first swipe, so the count of 1 below can only come from the second.
    e.system<plat::AudioSystem>().stopAllSounds();
    swipe(item, {2, 1}, SwipeDirection::left);
    EXPECT_EQ(playsOf("swiped"), 1); // the sound again on the next attempt
    h.runFor(1.05f);
    EXPECT_EQ(finished, 1);
}

TEST_F(SwipeItemTest, CoverSwipedAwayUncoversTheHiddenItem) {
    auto& hidden = makeItem<game::ItemDefSwipe>("key_under", {0, 0, 0});
    // The hidden item starts without touch, so an enabled collider later proves that the cover
    // released it.
    hidden.disableInteractionAtStart = true;
    auto& cover = makeItem<game::ItemWhoHidesFindable>("rug", {0, 0, 0});
    cover.swipeDirection = SwipeDirection::left;
    cover.hiddenItemDef = &hidden;
    cover.destPos = {-2, 0.5f};
    cover.destPosRotation = {0, 0, 40};
    h.step();
    hidden.InitializeItem(nullptr);
    cover.InitializeItem(nullptr);
    ASSERT_FALSE(collider(hidden));
    // A swipe the wrong way leaves the cover in place and touchable.
    swipe(cover, {0, 0}, SwipeDirection::up);
    EXPECT_TRUE(collider(cover));
    swipe(cover, {0, 0}, SwipeDirection::left);
    // Checked before any time has run: the hidden item can be touched at once, without waiting for
    // the cover to slide away.
    EXPECT_TRUE(collider(hidden));
    EXPECT_FALSE(collider(cover));
    EXPECT_TRUE(cover.isPlaced());
    EXPECT_EQ(playsOf("swiped"), 1);
    h.runFor(0.05f);
    EXPECT_NEAR(cover.transform().eulerAngles().z, 0.0f, 1e-3f); // the turn waits 0.1 s
    // The slide and the turn end at different times. By 0.55 s the cover has reached its place,
    // and the turn, which began later, is checked at 0.95 s.
    h.runFor(0.5f);
    expectNear(cover.transform().localPosition(), {-2.0f, 0.5f, 0.0f});
    h.runFor(0.4f);
    EXPECT_NEAR(cover.transform().eulerAngles().z, 40.0f, 1e-2f);
}

TEST_F(SwipeItemTest, CoverWithSeveralWaysUsesTheFirstEntryForTheDirection) {
    auto& hidden = makeItem<game::ItemDefSwipe>("coin", {0, 0, 0});
    hidden.disableInteractionAtStart = true;
    auto& cover = makeItem<game::ItemWhoHidesFindable_2>("leaf", {0, 0, 0});
    cover.hiddenItem = &hidden;
    // Two entries share the direction right. The ending at (2, 0) with a turn of 10 shows that the
    // first was used; the second would give (5, 5) and 80.
    cover.data = {{SwipeDirection::right, {2, 0}, {0, 0, 10}},
                  {SwipeDirection::right, {5, 5}, {0, 0, 80}},
                  {SwipeDirection::down, {0, -2}, {0, 0, 0}}};
    int finished = 0;
    cover.actionFinishedCallback += [&] { ++finished; };
    h.step();
    hidden.InitializeItem(nullptr);
    cover.InitializeItem(nullptr);
    swipe(cover, {0, 0}, SwipeDirection::up); // no entry: nothing
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(collider(cover));
    swipe(cover, {0, 0}, SwipeDirection::right);
    // This cover finishes with the swipe itself, before it has moved.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(collider(hidden));
    EXPECT_FALSE(collider(cover));
    // Here one wait is enough for both the slide and the turn.
    h.runFor(0.55f);
    expectNear(cover.transform().localPosition(), {2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(cover.transform().eulerAngles().z, 10.0f, 1e-2f);
}

} // namespace
