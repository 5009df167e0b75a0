/*
 * Checks the runner's parts one at a time: obstacle gaps, the score clock, object pools, the
 * obstacle factory and Radad's time scales. The gap and clock tests run on plain values, while the
 * others need a Harness because objects and components live in its engine. Pools get their
 * settings right after creation and are filled later, by a step or by the calls under test, so a
 * test must set everything before it steps. Log text is the only sign of some factory results, so
 * the log is cleared before those calls.
 */
#include "platform/anim/SkeletonAnimation.h"
#include "platform/log/Log.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/runner/ObstacleGaps.h"
#include "playroom/runner/ObstaclesFactory.h"
#include "playroom/runner/PlayerRadad.h"
#include "playroom/runner/ScoreClock.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

using game::PlayRoom::ObstacleGaps;

TEST(ObstacleGaps, ShrinkWithSpeedDownToTheirFloors) {
    struct Case {
        ObstacleGaps from;
        float factor;
        ObstacleGaps expected;
    };
    // Each floor is tested on its own after scaling. For {0.41, 0.7} x 0.9 the min is 0.369, under
    // 0.4, and jumps to 0.5, while the max of 0.63 is still above 0.6 and stays. For {0.4, 0.62} x
    // 0.95 both fall short, 0.38 and 0.589.
    const Case cases[] = {
        {{3.0f, 6.0f}, 1.0f / 1.05f, {3.0f / 1.05f, 6.0f / 1.05f}},
        {{0.41f, 0.7f}, 1.0f, {0.41f, 0.7f}}, // at the floors' edge nothing changes
        {{0.41f, 0.7f}, 0.9f, {0.5f, 0.63f}}, // min below 0.4: 0.5
        {{0.4f, 0.62f}, 0.95f, {0.5f, 1.1f}}, // both below: max becomes 1.1, above min again
        {{3.0f, 6.0f}, 2.0f, {6.0f, 12.0f}},  // slowing down widens them
    };
    for (const auto& c : cases) {
        const ObstacleGaps g = c.from.Scaled(c.factor);
        EXPECT_FLOAT_EQ(g.min, c.expected.min) << c.from.min << " x " << c.factor;
        EXPECT_FLOAT_EQ(g.max, c.expected.max) << c.from.max << " x " << c.factor;
    }
    // Repeated speed-ups settle at the floors.
    ObstacleGaps g{3.0f, 6.0f};
    // A floored value jumps up and then shrinks again: 0.5 goes down to about 0.41 in four
    // speed-ups and the fifth brings it back to 0.5. The end value depends on the count, so only
    // the lower bounds are checked.
    for (int i = 0; i < 200; ++i) {
        g = g.Scaled(1.0f / 1.05f);
    }
    EXPECT_GE(g.min, 0.4f);
    EXPECT_GE(g.max, 0.6f);
}

TEST(ScoreClock, OnePointPerTenthChangeAndOneForALongFrame) {
    game::PlayRoom::ScoreClock clock;
    int points = 0;
    for (int i = 0; i < 60; ++i) {
        points += clock.Advance(1.0f / 60.0f);
    }
    EXPECT_EQ(points, 10);
    EXPECT_TRUE(clock.Advance(0.55f)); // five tenths in one frame: one point
    EXPECT_EQ(clock.tenths, 15);
    // The clock stands at about 1.56 s here, still in tenth 15, so no point is due.
    EXPECT_FALSE(clock.Advance(0.01f));
}

class PoolTest : public ::testing::Test {
protected:
    test::Harness h;
    plat::Engine& e = h.engine();
    // Builds a pool with its own template and parent, named after it so that a test can find them
    // by name. The pool is still empty on return; its fields must be set before the next step,
    // when its start reads them.
    game::PlayRoom::ObjectsPool& pool(const std::string& name, int count) {
        auto& tmpl = e.createObject(name + "Template");
        tmpl.setActive(false);
        auto& parent = e.createObject(name + "Parent");
        auto& p = e.createObject(name).addComponent<game::PlayRoom::ObjectsPool>();
        p.objectToPool = &tmpl;
        p.amountToPool = count;
        p.objectsParent = &parent;
        return p;
    }
};

TEST_F(PoolTest, HandsOutTheFirstHiddenObjectAndNeverGrows) {
    auto& p = pool("Pool", 3);
    h.step(); // its start makes the copies
    // An assert, not an expect, since the lines below index the three copies directly.
    ASSERT_EQ(p.pooledObjects.size(), 3u);
    p.Init(); // once only
    ASSERT_EQ(p.pooledObjects.size(), 3u);
    for (const auto& o : p.pooledObjects) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform().parent(), &e.findObject("PoolParent")->transform());
    }
    plat::GameObject* first = p.GetPooledObject();
    EXPECT_EQ(first, p.pooledObjects[0].get());
    EXPECT_EQ(p.GetPooledObject(), first); // taking does not show it
    first->setActive(true);
    EXPECT_EQ(p.GetPooledObject(), p.pooledObjects[1].get());
    p.pooledObjects[1]->setActive(true);
    p.pooledObjects[2]->setActive(true);
    EXPECT_EQ(p.GetPooledObject(), nullptr); // all in use
    EXPECT_EQ(p.pooledObjects.size(), 3u);
    p.pooledObjects[1]->setActive(false); // given back
    EXPECT_EQ(p.GetPooledObject(), p.pooledObjects[1].get());
    // Objects 0 and 2 are still shown at this point, so getting the first one back proves that the
    // reset hid it.
    p.ResetPool();
    EXPECT_EQ(p.GetPooledObject(), first);
}

TEST_F(PoolTest, AFactoryWithSmallPoolsSaysSoAndSkipsWhatItCannotLayOut) {
    // One rock against the nine obstacles asked for. No step runs in this test, so the rock read
    // at the end has to be made during the factory's own calls.
    auto& rocks = pool("Rocks", 1);
    auto& cacti = pool("Cacti", 0); // empty: never dereferenced
    auto& go = e.createObject("Factory");
    auto& first = e.createObject("First");
    first.transform().setPosition({5, -2, 0});
    auto& f = go.addComponent<game::PlayRoom::ObstaclesFactory>();
    f.rocksPool = &rocks;
    f.cactusPool = &cacti;
    f.firstObstaclePos = &first;
    // Earlier tests may have logged similar lines; clearing makes the matches below belong to this
    // factory.
    plat::Log::clearRecent();
    f.Init(true, 9);
    EXPECT_TRUE(plat::Log::contains("pool Rocks holds 1 obstacles, a run needs 9"));
    EXPECT_TRUE(plat::Log::contains("pool Cacti holds 0 obstacles, a run needs 9"));
    f.CreateObstacle(8);
    EXPECT_TRUE(plat::Log::contains("none laid out"));
    EXPECT_TRUE(rocks.pooledObjects[0]->activeSelf()); // whichever were free were used
}

TEST(PlayerRadad, SpineTimeScaleCarriesTheStateTimeScales) {
    test::Harness h;
    auto data = std::make_shared<plat::SkeletonData>();
    for (const char* clip : {"radad_idle", "radad_run", "radad_jump"}) {
        data->addAnimation(clip, 1.0f);
    }
    auto& go = h.engine().createObject("Radad");
    go.addComponent<plat::SkeletonAnimation>(data);
    auto& r = go.addComponent<game::PlayRoom::PlayerRadad>();
    h.step();
    r.Initialize();
    EXPECT_FLOAT_EQ(r.GetSpineTimeScale(), 1.0f);
    r.SetSpineTimeScale(1.05f);
    EXPECT_FLOAT_EQ(r.jumpTimeScale, 1.5f * 1.05f);
    EXPECT_FLOAT_EQ(r.runTimeScale, 1.5f * 1.05f);
    // The setter takes an absolute scale, so a further speed-up multiplies the current one: 1.05 x
    // 1.05 = 1.1025, which takes the run scale from 1.575 to about 1.654.
    r.SetSpineTimeScale(r.GetSpineTimeScale() * 1.05f);
    EXPECT_FLOAT_EQ(r.GetSpineTimeScale(), 1.05f * 1.05f);
    EXPECT_FLOAT_EQ(r.runTimeScale, 1.5f * 1.05f * 1.05f);
    r.SetSpineTimeScale(0.5f); // slowing down follows the same ratio
    EXPECT_FLOAT_EQ(r.jumpTimeScale, 0.75f);
    r.ResetSpeedToDefault();
    EXPECT_FLOAT_EQ(r.GetSpineTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(r.jumpTimeScale, 1.5f);
    EXPECT_FLOAT_EQ(r.runTimeScale, 1.5f);

    // A jump plays at the jump scale and lasts the clip over it; none while one is going.
    r.StartMoving();
    EXPECT_FLOAT_EQ(r.skAnim->stateTimeScale(), 1.5f);
    ASSERT_TRUE(r.Jump());
    EXPECT_FALSE(r.Jump());
    EXPECT_EQ(r.skAnim->currentAnimationName(), "radad_jump");
    // The one-second jump clip at scale 1.5 takes about 0.67 s, well before the limit.
    ASSERT_TRUE(h.runUntil([&] { return !r.isJumping; }, 120));
    EXPECT_NEAR(r.transform().position().y, 0.0f, 1e-4f);
    h.step(2);
    EXPECT_EQ(r.skAnim->currentAnimationName(), "radad_run");
}

} // namespace
