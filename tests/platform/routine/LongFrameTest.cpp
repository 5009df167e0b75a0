#include "platform/routine/Routine.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "support/Harness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Writes down when each wait of its routine ended, on both clocks.
class Waiter : public plat::Component {
public:
    double scaledAt = -1.0;
    double realAt = -1.0;
    int steps = 0;

    plat::Routine waits() {
        co_await plat::WaitForSeconds{0.65f};
        scaledAt = engine().time().time();
        ++steps;
        co_await plat::WaitForSecondsRealtime{0.3f};
        realAt = engine().time().unscaledTime();
        ++steps;
    }
};

struct Pace {
    const char* name;
    bool longFrames;
    float frame;
};

class LongFrameTest : public ::testing::TestWithParam<Pace> {};

// Long frames only make the steps coarser: a wait ends on the first frame at or past its time,
// never before, and a tween ends on its end value with one completion, as in ordinary frames.
TEST_P(LongFrameTest, ARoutineWakesOnItsTimeAndATweenEndsOnItsValue) {
    const Pace& pace = GetParam();
    constexpr double kEps = 1e-6;
    test::Harness h;
    h.useLongFrames(pace.longFrames);
    plat::Engine& e = h.engine();
    auto& go = e.createObject("Mover");
    auto& waiter = go.addComponent<Waiter>();
    waiter.startRoutine(waiter.waits());
    int completions = 0;
    double endedAt = -1.0;
    float xAtEnd = 0.0f;
    e.tweens().moveX(go, 4.0f, 0.4f).onComplete([&] {
        ++completions;
        endedAt = e.time().time();
        xAtEnd = go.transform().position().x;
    });

    ASSERT_TRUE(h.fastForwardUntil([&] { return waiter.steps == 2; }, 2.0f));
    EXPECT_GE(waiter.scaledAt, 0.65 - kEps);
    EXPECT_LT(waiter.scaledAt, 0.65 + pace.frame + kEps);
    EXPECT_GE(waiter.realAt, waiter.scaledAt + 0.3 - kEps);
    EXPECT_LT(waiter.realAt, waiter.scaledAt + 0.3 + pace.frame + kEps);
    EXPECT_EQ(completions, 1);
    EXPECT_GE(endedAt, 0.4 - kEps);
    EXPECT_LT(endedAt, 0.4 + pace.frame + kEps);
    EXPECT_EQ(xAtEnd, 4.0f);
    EXPECT_EQ(go.transform().position().x, 4.0f);
    // The stepping stopped on the frame the last wait ended.
    EXPECT_DOUBLE_EQ(e.time().unscaledTime(), waiter.realAt);
    EXPECT_EQ(e.time().frameCount(), static_cast<std::uint64_t>(std::llround(waiter.realAt / pace.frame)));
}

INSTANTIATE_TEST_SUITE_P(Paces, LongFrameTest,
                         ::testing::Values(Pace{"Long", true, test::Harness::kLongFrameTime},
                                           Pace{"Ordinary", false, test::Harness::kFrameTime}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
