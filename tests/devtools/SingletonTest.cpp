/*
 * Checks what a singleton request returns in three states: nothing made yet, a component already
 * in the scene, and an instance that has been destroyed. The instance and the log's recent lines
 * outlive a single test, so the fixture clears both before each one.
 */
#include "devtools/Singleton.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace {

class Counter : public game::Singleton<Counter> {
public:
    int count = 0;
};

class SingletonTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Engine& e = h.engine();

    void SetUp() override {
        // The destruction test ends with a destroyed instance, and that state must not reach the
        // next test's first request.
        Counter::Reset();
        plat::Log::clearRecent();
    }
    void TearDown() override { Counter::Reset(); }
};

TEST_F(SingletonTest, TheFirstRequestMakesAKeptObjectAndLaterOnesGetTheSame) {
    Counter* c = Counter::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject().name(), "(anonymous namespace)::Counter (Singleton)");
    c->count = 3;
    EXPECT_EQ(Counter::Instance(), c);
    h.step();
    EXPECT_EQ(Counter::Instance()->count, 3);
}

TEST_F(SingletonTest, AnExistingComponentIsTakenEvenOnAnInactiveObject) {
    auto& go = e.createObject("Placed");
    auto& placed = go.addComponent<Counter>();
    go.setActive(false);
    EXPECT_EQ(Counter::Instance(), &placed);
}

TEST_F(SingletonTest, AfterItsDestructionRequestsGetNoneAndSaySo) {
    Counter* c = Counter::Instance();
    ASSERT_NE(c, nullptr);
    e.destroy(c->gameObject());
    // The request comes a frame after destroy, so it tests the settled state and not the moment of
    // the call.
    h.step();
    EXPECT_EQ(Counter::Instance(), nullptr);
    EXPECT_TRUE(plat::Log::contains(
        "[Singleton] Instance '(anonymous namespace)::Counter' already destroyed. Returning null."));
}

} // namespace
