#include "core/progress/DataManager.h"
#include "locations/part1/school/ItemBirdInWindow.h"
#include "locations/part1/school/ItemCodePaper.h"
#include "locations/part1/school/ItemSafe.h"
#include "locations/part1/school/LocSchool.h"
#include "locations/part1/school/SchoolScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Random.h"
#include "support/LocationPlayFixture.h"

#include <algorithm>

namespace {

using game::SwipeDirection;

class SchoolTest : public test::LocationPlayFixture<game::LocSchool> {
protected:
    void SetUp() override {
        LocationPlayFixture::SetUp();
        startLocation("School", game::schoolLayoutPath());
    }

    game::ItemSafe& safe() { return item<game::ItemSafe>("Safe"); }
    bool active(const std::string& name) { return e.findObject(name) != nullptr; }
    int plays(const std::string& clip) {
        const auto& played = e.system<plat::AudioSystem>().played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    void openPanel() {
        h.runFor(1.5f); // the bar's start scroll is over
        play.tap("SafeClick");
        h.runFor(game::ItemSafe::MINIMIZE_DUR);
    }
    // Clicks each digit button on to the code, as the riddle tells it.
    void enterCode() {
        const auto& code = game::ItemCodePaper::code();
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::string name = "SafeBtn" + std::to_string(i);
            const int clicks = (code[i] - safe().btns[i]->CurrentNumber() + 10) % 10;
            for (int c = 0; c < clicks; ++c) {
                play.tap(name);
            }
        }
    }
};

TEST_F(SchoolTest, WalkthroughFindsEverythingByGesturesAndTheSpongeCleansTheBoard) {
    ASSERT_TRUE(play.closeSpeech());
    test::ScreenCheckOptions screen;
    screen.seenAs = test::seenAsIn(game::schoolLayoutPath());
    EXPECT_SCREEN_OK(h, screen);
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"Nest",
         [&] {
             play.swipe("Bird", SwipeDirection::right);
             ASSERT_TRUE(play.runUntil([&] { return !active("Bird"); }, 2.0f));
             play.tap("Nest");
         }},
        {"Hand",
         [&] {
             play.swipe("Globe", SwipeDirection::left);
             ASSERT_TRUE(play.runUntil([&] { return active("Hand"); }, 2.0f));
             play.tap("Hand");
         }},
        {"Flower",
         [&] {
             play.drag("WateringCan", "Flower");
             ASSERT_TRUE(play.runUntil([&] { return touchable("Flower"); }, 2.0f));
             play.tap("Flower");
         }},
        {"PaperThere",
         [&] {
             EXPECT_FALSE(touchable("PaperThere")); // drawn only under the lens
             play.doubleTap("RecycleBin");
             ASSERT_TRUE(active("Lens"));
             play.drag("Lens", "PaperThere");
             EXPECT_TRUE(touchable("PaperThere"));
             h.runFor(0.6f);
             play.tap("PaperThere");
         }},
        {"Skull",
         [&] {
             play.drag("RemoteControl", "SchoolTV");
             ASSERT_TRUE(play.runUntil([&] { return active("BowTie"); }, 1.0f));
             play.drag("BowTie", "Skeleton");
             play.tap("Skull");
         }},
        {"ZZZ", [&] { play.tap("ZZZ"); }},
        {"Trophy",
         [&] {
             play.tap("PaperEmpty");
             ASSERT_TRUE(active("PaperCode"));
             EXPECT_SCREEN_OK(h, screen);
             play.tap("PaperCode");
             openPanel();
             EXPECT_SCREEN_OK(h, screen);
             enterCode();
             ASSERT_TRUE(play.runUntil([&] { return active("SafeOpened"); }, 2.0f));
             play.tap("Trophy");
         }},
    };
    bool clue = false;
    loc->OnClueActivated.add([&](game::Location*) { clue = true; });
    int mask = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(std::string("at the ") + steps[i].first);
        steps[i].second();
        mask |= 1 << i;
        EXPECT_EQ(found(), mask);
        if (i + 1 == steps.size()) {
            ASSERT_TRUE(play.runUntil([&] { return clue; }, kLastItemShow + 1.0f));
            screen.scope = {&loc->gameObject(), &bar->lastItem->gameObject()};
        } else {
            h.runFor(2.5f); // the found effect over
        }
        EXPECT_SCREEN_OK(h, screen);
    }
    EXPECT_EQ(clipOf("Blackboard"), "animation");
    EXPECT_TRUE(touchable("Sponge"));
    play.drag("Sponge", "Blackboard");
    EXPECT_FALSE(touchable("Sponge"));
    EXPECT_EQ(item<plat::Animator>("Blackboard").currentStateName(), "MoveSponge");
    ASSERT_TRUE(play.runUntil([&] { return speech->isOpened(); }, 3.0f)); // the closing monologue
    EXPECT_EQ(plays("spongeSound"), 1);
    EXPECT_FALSE(game::DataManager::IsLocationCompleted(game::LocName::School));
    ASSERT_TRUE(play.closeSpeech());
    EXPECT_EQ(found(), 127);
    EXPECT_TRUE(game::DataManager::IsLocationCompleted(game::LocName::School));
    EXPECT_TRUE(maps->gameObject().activeSelf());
}

TEST_F(SchoolTest, TheStartClipPlaysWhenTheOpeningLineIsClosed) {
    h.runFor(1.0f);
    EXPECT_EQ(plays("schoolLocStart"), 0);
    ASSERT_TRUE(play.closeSpeech());
    EXPECT_EQ(plays("schoolLocStart"), 1);
}

TEST_F(SchoolTest, AWrongSwipeOnlyMakesTheBirdProtest) {
    ASSERT_TRUE(play.closeSpeech());
    for (SwipeDirection d : {SwipeDirection::left, SwipeDirection::up, SwipeDirection::down}) {
        play.swipe("Bird", d);
        EXPECT_EQ(clipOf("Bird"), game::ItemBirdInWindow::WRONG);
        EXPECT_FALSE(touchable("Nest"));
    }
    h.runFor(1.0f);
    EXPECT_EQ(clipOf("Bird"), game::ItemBirdInWindow::IDLE);
}

// Whatever the draw, no digit starts on the code, so the safe never opens untouched.
TEST_F(SchoolTest, NoDigitButtonStartsOnItsCodeDigit) {
    const auto& code = game::ItemCodePaper::code();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        e.random().setSeed(seed);
        safe().setPassword(code);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const int start = safe().btns[i]->CurrentNumber();
            EXPECT_NE(start, code[i]) << "seed " << seed << " button " << i;
            EXPECT_GE(start, 0);
            EXPECT_LE(start, 9);
        }
    }
}

TEST_F(SchoolTest, TheSafeOpensAtTheClickThatCompletesTheCodeAndThePaperStaysPlain) {
    ASSERT_TRUE(play.closeSpeech());
    openPanel();
    ASSERT_TRUE(active("SafeDarkBg"));
    // Two of three digits right, the third one short: still shut.
    const auto& code = game::ItemCodePaper::code();
    auto& last = *safe().btns[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const int clicks = (code[i] - safe().btns[i]->CurrentNumber() + 10) % 10;
        for (int c = 0; c < clicks; ++c) {
            play.tap("SafeBtn" + std::to_string(i));
        }
    }
    while ((last.CurrentNumber() + 1) % 10 != code[2]) {
        play.tap("SafeBtn2");
    }
    EXPECT_FALSE(plat::Log::contains("ANALYTICS math_riddle_solved"));
    play.tap("SafeBtn2");
    EXPECT_TRUE(plat::Log::contains("ANALYTICS math_riddle_solved"));
    EXPECT_FALSE(active("SafeDarkBg")); // zooming back
    ASSERT_TRUE(play.runUntil([&] { return active("SafeOpened"); }, 2.0f));
    EXPECT_FALSE(active("Safe"));
    play.tap("PaperEmpty");
    EXPECT_FALSE(active("PaperCode"));
    EXPECT_TRUE(active("PaperEmpty"));
}

TEST_F(SchoolTest, ClicksDuringTheZoomAreIgnored) {
    ASSERT_TRUE(play.closeSpeech());
    h.runFor(1.5f); // the bar's start scroll is over
    play.pointer().tapObject("SafeClick");
    ASSERT_TRUE(safe().isAnimating);
    play.pointer().tapObject("SafeDarkBg");
    EXPECT_TRUE(active("SafeDarkBg"));
    h.runFor(game::ItemSafe::MINIMIZE_DUR);
    EXPECT_FALSE(safe().isAnimating);
    play.tap("SafeDarkBg");
    EXPECT_FALSE(active("SafeDarkBg"));
    EXPECT_TRUE(plat::Log::contains("ANALYTICS math_riddle_opened"));
    EXPECT_TRUE(plat::Log::contains("ANALYTICS math_riddle_closed"));
}

} // namespace
