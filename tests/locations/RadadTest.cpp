#include "locations/part3/radad/ItemTotem.h"
#include "locations/part3/radad/LastItem_Radad.h"
#include "locations/part3/radad/LocRadad.h"
#include "locations/part3/radad/RadadScene.h"
#include "locations/PartThreeFixture.h"
#include "platform/physics/Collider2D.h"
#include "playroom/runner/PlayerRadad.h"
#include "playroom/runner/RunnerObstacle.h"
#include "support/FindInTurn.h"

#include <limits>

namespace {

using game::LocName;
using game::SwipeDirection;

class RadadTest : public test::PartThreeFixture<game::LocRadad> {
protected:
    void SetUp() override { open(LocName::Radad, game::radadLayoutPath()); }
    int found() const { return PartThreeFixture::found(LocName::Radad); }

    void findTotem() {
        use("TotemMid", "TotemMidSpot");
        use("TotemTop", "TotemTopSpot");
        ASSERT_TRUE(shown("TotemGame"));
        h.runFor(0.3f);
        for (const char* name : {"Segment0", "Segment1", "Segment2"}) {
            auto& segment = item<game::ItemTotem>(name);
            // Back to the face the pieces showed: the first.
            while (segment.State() != 0) {
                play.swipe(name, segment.State() == 1 ? SwipeDirection::right : SwipeDirection::left);
            }
        }
        ASSERT_TRUE(play.runUntil([&] { return touchable("Totem"); }, 5.0f)); // burnt whole and put back
        h.runFor(0.3f);
        play.tap("Totem");
    }
    void findPhoto() {
        use("Polaroid", "PhotoSpot");
        play.tap("Shutter");
        ASSERT_TRUE(play.runUntil([&] { return shown("Photo"); }, 1.0f));
        h.runFor(0.8f); // out of the camera
        play.tap("Photo");
    }
    void findFlower() {
        use("BookKey", "BookChest");
        ASSERT_TRUE(shown("Book"));
        for (int i = 0; i < 2; ++i) {
            play.swipe("Book", SwipeDirection::left);
            h.runFor(0.8f);
        }
        play.tap("PressedFlower");
    }
    void findPotion() {
        use("Greens", "Mortar");
        ASSERT_TRUE(play.runUntil([&] { return shown("Potion"); }, 2.5f));
        play.tap("Potion");
    }
    void findNecklace() {
        play.swipe("Spider", SwipeDirection::down);
        play.tap("Necklace");
    }
    void findSnail() {
        play.swipe("Leaf", SwipeDirection::right);
        h.runFor(0.6f);
        play.tap("Snail");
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
};

TEST_F(RadadTest, WalkthroughToTheDreamAndTheTalk) {
    startSearch();
    const test::FindSteps steps{
        {"Totem", [&] { findTotem(); }},          {"Photo", [&] { findPhoto(); }},
        {"PressedFlower", [&] { findFlower(); }}, {"Potion", [&] { findPotion(); }},
        {"Necklace", [&] { findNecklace(); }},    {"Snail", [&] { findSnail(); }},
    };
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::radadLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    test::findInTurn(
        h, steps, [&] { return found(); }, screen);
    ASSERT_TRUE(play.runUntil([&] { return clue && shown("DreamBubble"); }, kLastItemShow + 1.0f));
    play.tap("DreamBubble");
    auto& goal = item<game::LastItem_Radad>("RadadDream");
    EXPECT_TRUE(goal.isDreaming());
    EXPECT_FALSE(shown("SleepingRadad")); // the dream takes the screen
    ASSERT_TRUE(runWell([&] { return goal.isDreamOver(); }));
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)); // awake
    EXPECT_TRUE(shown("SleepingRadad"));
    EXPECT_FALSE(shown("RunnerGame"));
    talk("RadadCloud", 4, true);
    endsOnTheMap(LocName::Radad, false); // no closing line
}

} // namespace
