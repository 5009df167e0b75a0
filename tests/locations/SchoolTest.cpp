/*
 * Drives the school location by gestures and checks its opening clip, the bird, the safe's digit
 * lock and the safe panel's zoom. The walkthroughs play whole visits that end with cleaning the
 * board. The other tests open a first visit but stop at its opening line, so a test that needs the
 * props calls startPlay first. The safe tests read the code and the buttons' current digits,
 * because the starting digits are drawn at random.
 */
#include "core/progress/DataManager.h"
#include "locations/part1/school/ItemBirdInWindow.h"
#include "locations/part1/school/ItemCodePaper.h"
#include "locations/part1/school/ItemSafe.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "support/SchoolSteps.h"

#include <algorithm>

namespace {

using game::SwipeDirection;

// The school as the player reaches it: the bedroom done, opened from the default map.
class SchoolVisitTest : public test::SchoolSteps {
protected:
    // Counts the audio system's record of played clips by exact name, so a clip started twice
    // shows up as 2.
    int plays(const std::string& clip) {
        const auto& played = e.system<plat::AudioSystem>().played();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    test::FindSteps everything() { return schoolFinds(); }
};

TEST_F(SchoolVisitTest, WalkthroughFindsEverythingByGesturesAndTheSpongeCleansTheBoard) {
    playThrough(game::LocName::School, test::Visit::first, everything(), [&] { cleanTheBoard(); });
}

TEST_F(SchoolVisitTest, TheCompletedSchoolIsPlayedAgainToTheCleanBoard) {
    playThrough(game::LocName::School, test::Visit::replay, everything(), [&] { cleanTheBoard(); });
}

// The first visit, opened and shown up to its opening line.
class SchoolTest : public SchoolVisitTest {
protected:
    // Play is not started here, because the opening-line test has to look at the moment before it.
    void SetUp() override { open(game::LocName::School); }

    game::ItemSafe& safe() { return item<game::ItemSafe>("Safe"); }
    bool active(const std::string& name) { return e.findObject(name) != nullptr; }
    void openPanel() {
        h.runFor(1.5f); // the bar's start scroll is over
        play.tap("SafeClick");
        // Waits out the zoom, during which the panel ignores clicks.
        h.runFor(game::ItemSafe::MINIMIZE_DUR);
    }
};

TEST_F(SchoolTest, TheStartClipPlaysWhenTheOpeningLineIsClosed) {
    // A second passes with the line still open, which shows that time alone does not start the
    // clip.
    h.runFor(1.0f);
    EXPECT_EQ(plays("schoolLocStart"), 0);
    startPlay();
    EXPECT_EQ(plays("schoolLocStart"), 1);
}

TEST_F(SchoolTest, AWrongSwipeOnlyMakesTheBirdProtest) {
    startPlay();
    // Right is the one direction left out; each of the others must leave the nest out of reach.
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
        // Seeding before setPassword repeats the same draw for a given seed, so a failure can be
        // replayed from the seed in its message.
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
    startPlay();
    openPanel();
    scopeScreenTo({"SafePanel"});
    ASSERT_TRUE(active("SafeDarkBg"));
    // Two of three digits right, the third one short: still shut.
    const auto& code = game::ItemCodePaper::code();
    auto& last = *safe().btns[2];
    for (std::size_t i = 0; i < 2; ++i) {
        // A click raises the digit by one and 9 wraps to 0. From 7 to a code digit 2 that is (2 -
        // 7 + 10) % 10 = 5 clicks: 8, 9, 0, 1, 2. The added 10 is needed because % keeps the sign
        // of a negative left side.
        const int clicks = (code[i] - safe().btns[i]->CurrentNumber() + 10) % 10;
        for (int c = 0; c < clicks; ++c) {
            play.tap("SafeBtn" + std::to_string(i));
        }
    }
    // Stops one click short of the code: for a code digit 0 the loop ends on 9.
    while ((last.CurrentNumber() + 1) % 10 != code[2]) {
        play.tap("SafeBtn2");
    }
    EXPECT_FALSE(plat::Log::contains("ANALYTICS math_riddle_solved"));
    play.tap("SafeBtn2");
    EXPECT_TRUE(plat::Log::contains("ANALYTICS math_riddle_solved"));
    EXPECT_FALSE(active("SafeDarkBg")); // zooming back
    // The open safe appears only after the zoom back, hence the wait.
    ASSERT_TRUE(play.runUntil([&] { return active("SafeOpened"); }, 2.0f));
    EXPECT_FALSE(active("Safe"));
    scopeScreenTo({});
    play.tap("PaperEmpty");
    EXPECT_FALSE(active("PaperCode"));
    EXPECT_TRUE(active("PaperEmpty"));
}

TEST_F(SchoolTest, ClicksDuringTheZoomAreIgnored) {
    startPlay();
    // openPanel would wait until the zoom is over, and this test needs to click while it runs.
    play.pointer().tapObject("SafeClick");
    ASSERT_TRUE(safe().isAnimating);
    play.pointer().tapObject("SafeDarkBg");
    EXPECT_TRUE(active("SafeDarkBg"));
    h.runFor(game::ItemSafe::MINIMIZE_DUR);
    EXPECT_FALSE(safe().isAnimating);
    scopeScreenTo({"SafePanel", "SafeDarkBg"});
    // The same click on the background that was ignored during the zoom now closes the panel.
    play.tap("SafeDarkBg");
    EXPECT_FALSE(active("SafeDarkBg"));
    EXPECT_TRUE(plat::Log::contains("ANALYTICS math_riddle_opened"));
    EXPECT_TRUE(plat::Log::contains("ANALYTICS math_riddle_closed"));
}

} // namespace
