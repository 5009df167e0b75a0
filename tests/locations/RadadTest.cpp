#include "core/progress/DataManager.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part3/radad/LastItem_Radad.h"
#include "locations/part3/radad/LocRadad.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "playroom/runner/PlayerRadad.h"
#include "playroom/runner/RunnerObstacle.h"
#include "support/RadadSteps.h"

namespace {

using game::LocName;

// Radad as the player reaches it: the story done up to the stone house, opened from the third
// part's map.
class RadadVisitTest : public test::RadadSteps {
protected:
    test::FindSteps everything() { return radadFinds(); }
    static constexpr int kAllFound = (1 << 6) - 1;

    int wakeUps() const {
        int n = 0;
        for (const auto& p : e.system<plat::AudioSystem>().played()) {
            n += p.clip == "radadWakeUp" ? 1 : 0;
        }
        return n;
    }
    static int linesWith(const std::string& text) {
        int n = 0;
        for (const auto& line : plat::Log::recent()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RadadVisitTest, WalkthroughToTheDreamAndTheTalk) {
    playThrough(LocName::Radad, test::Visit::first, everything(), [&] { dreamAndTalk(); });
}

TEST_F(RadadVisitTest, ReplayedFromTheMapToTheDreamAndTheTalkAgain) {
    playThrough(LocName::Radad, test::Visit::replay, everything(), [&] { dreamAndTalk(); });
}

// The dream ends once: a skip wakes Radad at once, and a second skip, or one during the won
// run-in, is turned away with a log line. The case: whether the run was won first.
class RadadDreamSkipTest : public RadadVisitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RadadDreamSkipTest, TheDreamEndsOnceWhateverIsSkipped) {
    const bool won = GetParam();
    open(LocName::Radad, test::Visit::first,
         [] { game::DataManager::SaveLocationState(LocName::Radad, kAllFound); });
    startPlay();
    startTheDream();
    auto& ui = item<game::MiniGameUI>("MiniGameUI");
    plat::Log::clearRecent();
    if (won) {
        auto& goal = item<game::LastItem_Radad>("RadadDream");
        ASSERT_TRUE(runWell([&] { return goal.isDreamOver(); }));
        EXPECT_FALSE(ui.gameObject().activeSelf()); // the strip goes with the win
    } else {
        play.tap("MiniGameSkipButton");
    }
    ui.onSkipClicked.invoke(); // what a late press would raise
    EXPECT_EQ(linesWith("Radad's dream has already ended"), 1);
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 8.0f));
    h.runFor(1.0f);
    EXPECT_EQ(wakeUps(), 1);
    talk("RadadCloud", 4, true);
    endsOnTheMap();
}

INSTANTIATE_TEST_SUITE_P(Radad, RadadDreamSkipTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DuringTheWonRunIn" : "Twice";
                         });

} // namespace
