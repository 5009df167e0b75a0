#include "core/progress/DataManager.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part3/radad/LastItem_Radad.h"
#include "locations/part3/radad/LocRadad.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "playroom/runner/PlayerRadad.h"
#include "playroom/runner/RunnerObstacle.h"
#include "support/LocationFixture.h"

#include <limits>
#include <sstream>

namespace {

using game::LocName;
using game::SwipeDirection;

// Radad as the player reaches it: the story done up to the stone house, opened from the third
// part's map.
class RadadVisitTest : public test::LocationFixture {
protected:
    static constexpr int kAllFound = (1 << 6) - 1;

    // The faces a totem segment can show, in its order.
    std::vector<std::string> faces(const std::string& segment) const {
        std::vector<std::string> out;
        std::stringstream in(layout().tunableText(segment + "_faces"));
        for (std::string face; std::getline(in, face, ',');) {
            out.push_back(face);
        }
        return out;
    }
    test::FindSteps everything() {
        return {
            {"Totem",
             [&] {
                 use("TotemMid", "TotemMidSpot");
                 use("TotemTop", "TotemTopSpot");
                 waitUntilShown("TotemGame");
                 h.runFor(0.3f);
                 scopeScreenTo({"TotemGame"});
                 for (const char* name : {"Segment0", "Segment1", "Segment2"}) {
                     // Back to the face the pieces showed: the first.
                     const auto shows = faces(name);
                     for (int i = 0; i < 4 && play.pictureOf(name) != shows[0]; ++i) {
                         play.swipe(name, play.pictureOf(name) == shows[1] ? SwipeDirection::right
                                                                           : SwipeDirection::left);
                     }
                 }
                 ASSERT_TRUE(
                     play.runUntil([&] { return touchable("Totem"); }, 5.0f)); // burnt whole, put back
                 scopeScreenTo({});
                 h.runFor(0.3f);
                 play.tap("Totem");
             }},
            {"Photo",
             [&] {
                 use("Polaroid", "PhotoSpot");
                 play.tap("Shutter");
                 waitUntilShown("Photo", 1.0f);
                 h.runFor(0.8f); // out of the camera
                 play.tap("Photo");
             }},
            {"PressedFlower",
             [&] {
                 use("BookKey", "BookChest");
                 waitUntilShown("Book");
                 for (int i = 0; i < 2; ++i) {
                     play.swipe("Book", SwipeDirection::left);
                     h.runFor(0.8f);
                 }
                 play.tap("PressedFlower");
             }},
            {"Potion",
             [&] {
                 use("Greens", "Mortar");
                 waitUntilShown("Potion", 2.5f);
                 play.tap("Potion");
             }},
            {"Necklace",
             [&] {
                 play.swipe("Spider", SwipeDirection::down);
                 play.tap("Necklace");
             }},
            {"Snail",
             [&] {
                 play.swipe("Leaf", SwipeDirection::right);
                 h.runFor(0.6f);
                 play.tap("Snail");
             }},
        };
    }

    float nextObstacleDistance() {
        const float rx = at("Radad").x;
        float best = std::numeric_limits<float>::infinity();
        for (auto* o : e.findObjectsOfType<game::PlayRoom::RunnerObstacle>()) {
            const float dx = o->transform().position().x - rx;
            if (dx > -0.5f && dx < best) {
                best = dx;
            }
        }
        return best;
    }
    // The dreamer jumps in time over every obstacle until done holds.
    bool runWell(const std::function<bool()>& done, float seconds = 40.0f) {
        auto& runner = item<game::PlayRoom::PlayerRadad>("Radad");
        const int frames = static_cast<int>(seconds / test::Harness::kFrameTime);
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            const float dx = nextObstacleDistance();
            if (!runner.isJumping && dx > 1.1f && dx < 1.7f) {
                play.pointer().tapObject("TapArea");
            } else {
                h.step();
            }
        }
        return done();
    }
    void startTheDream() {
        ASSERT_TRUE(
            play.runUntil([&] { return clueActivated() && shown("DreamBubble"); }, kLastItemShow + 1.0f));
        scopeScreenToTheGoal();
        play.tap("DreamBubble");
        EXPECT_TRUE(play.shown("RunnerGame"));
        EXPECT_FALSE(play.shown("SleepingRadad")); // the dream takes the screen
        play.stopCheckingScreen();                 // a game played in time
    }
    // The dream run past the house; Radad wakes and talks with the sheriff.
    void dreamAndTalk() {
        startTheDream();
        ASSERT_TRUE(runWell([&] { return speech->isOpened(); })); // awake
        EXPECT_TRUE(play.shown("SleepingRadad"));
        EXPECT_FALSE(shown("RunnerGame"));
        talk("RadadCloud", 4, true);
    }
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
