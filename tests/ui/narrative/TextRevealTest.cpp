/*
 * Follows a text reveal from its creation to its completion. ShowText registers an action with its
 * text but changes nothing; callbacks are attached next, and Invoke then starts a coroutine that
 * uncovers one character per interval. A finished action leaves the registry by itself before its
 * callbacks run, while one that was stopped or not started stays there until RemoveAction.
 */
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"
#include "ui/narrative/TextRevealActionInitializer.h"
#include "ui/narrative/TextRevealExtensions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace TextRevealExtensions;
using Reveal = ::TextRevealExtensions::TextRevealExtensions;

class TextRevealTest : public ::testing::Test {
protected:
    test::GameHarness h;
    plat::Text* text = nullptr;

    void SetUp() override {
        auto& canvas = h.engine().createObject("Canvas");
        canvas.addComponent<plat::Canvas>();
        text = &h.engine().createObject("Text", &canvas).addComponent<plat::Text>();
    }
    // Every text shown, in turn, until the reveal ends.
    std::vector<std::string> play(const TextRevealActionRef& action) {
        std::vector<std::string> seen;
        bool done = false;
        TextRevealActionInitializer::OnComplete(action, [&] { done = true; });
        action->Invoke();
        // The limit of 600 frames turns a reveal that does not end into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 600 && !done; ++i) {
            // Looks before stepping, so the first entry is what Invoke itself has put on screen.
            // With one look per frame, the interval must be longer than a frame or steps would be
            // missed.
            if (seen.empty() || seen.back() != text->text()) {
                seen.push_back(text->text());
            }
            h.step();
        }
        EXPECT_TRUE(done);
        // The loop stops as soon as done is set, before it has seen the text of that last frame.
        if (seen.back() != text->text()) {
            seen.push_back(text->text());
        }
        return seen;
    }
};

TEST_F(TextRevealTest, TheDefaultModeBuildsTheTextUpAndKeepsTagsWhole) {
    auto a = Reveal::ShowText(*text, "Hi <b>you</b>", 0.05f, ShowTextMode::Default);
    EXPECT_EQ(text->text(), ""); // nothing before Invoke
    // An opening tag arrives together with the letter after it, so "Hi " is followed by "Hi <b>y".
    // The closing tag has no letter to join and makes a step of its own.
    EXPECT_EQ(play(a), (std::vector<std::string>{"H", "Hi", "Hi ", "Hi <b>y", "Hi <b>yo", "Hi <b>you",
                                                 "Hi <b>you</b>"}));
}

TEST_F(TextRevealTest, TheFixedPositionModeHidesWhatIsNotRevealedYet) {
    const std::string hide = "<color=#00000000>";
    auto a = Reveal::ShowText(*text, "xyz", 0.05f, ShowTextMode::CharacterFixedPosition);
    TextRevealActionInitializer::SetActionMode(a, ActionMode::Linear);
    // The whole text is there from the first step, its rest in a transparent colour, so letters do
    // not shift as they appear. After the last letter the tags enclose nothing, and one more step
    // removes them.
    EXPECT_EQ(play(a), (std::vector<std::string>{"x" + hide + "yz</color>", "xy" + hide + "z</color>",
                                                 "xyz" + hide + "</color>", "xyz"}));
}

TEST_F(TextRevealTest, OneCharacterPerIntervalSoFiftyTakeFourSecondsAtTheVoicedPace) {
    // 50 characters at 0.08 s take 4.0 s: not done at 3.9 s, done by 4.3 s.
    auto a = Reveal::ShowText(*text, std::string(50, 'a'), 0.08f, ShowTextMode::CharacterFixedPosition);
    bool done = false;
    TextRevealActionInitializer::OnComplete(a, [&] { done = true; });
    a->Invoke();
    h.runFor(3.9f);
    EXPECT_FALSE(done);
    h.runFor(0.4f); // each wait ends on a frame
    EXPECT_TRUE(done);
}

TEST_F(TextRevealTest, CompletionsRunAfterTheActionLeftTheRegistry) {
    auto a = Reveal::ShowText(*text, "ab", 0.05f, ShowTextMode::Default);
    auto b = Reveal::ShowText(*text, "cd", 0.05f, ShowTextMode::Default);
    // Both are registered in order of creation, before either is invoked.
    EXPECT_EQ(Reveal::GetActions(*text), (std::vector<TextRevealActionRef>{a, b}));
    // No real count here can be 99, so the value would show that the callback did not run.
    std::size_t registeredAtCompletion = 99;
    TextRevealActionInitializer::OnComplete(
        a, [&] { registeredAtCompletion = Reveal::GetActions(*text).size(); });
    a->Invoke();
    h.runFor(0.5f);
    // Only b is left, so a was taken out before its callback ran.
    EXPECT_EQ(registeredAtCompletion, 1u);
    Reveal::RemoveAction(*text, b);
    EXPECT_TRUE(Reveal::GetActions(*text).empty());
}

TEST_F(TextRevealTest, AnUnknownModeStartsNothingAndNeverCompletes) {
    // The value 7 names no mode. Invoke starts no coroutine for it, and with no end to reach, the
    // action has to be removed by hand.
    auto a = Reveal::ShowText(*text, "ab", 0.05f, static_cast<ShowTextMode>(7));
    bool done = false;
    TextRevealActionInitializer::OnComplete(a, [&] { done = true; });
    a->Invoke();
    EXPECT_FALSE(a->actionCoroutine().isRunning());
    h.runFor(0.5f);
    EXPECT_FALSE(done);
    EXPECT_EQ(Reveal::GetActions(*text).size(), 1u);
    Reveal::RemoveAction(*text, a);
}

TEST_F(TextRevealTest, AStoppedRevealStaysRegisteredAndNeverCompletes) {
    auto a = Reveal::ShowText(*text, "abcdef", 0.05f, ShowTextMode::Default);
    bool done = false;
    TextRevealActionInitializer::OnComplete(a, [&] { done = true; });
    a->Invoke();
    h.step();
    // Switching the object off stops the coroutine halfway. Neither the callback nor the removal
    // from the registry happens then, so the test does the latter itself.
    text->gameObject().setActive(false);
    h.runFor(0.5f);
    EXPECT_FALSE(done);
    EXPECT_EQ(Reveal::GetActions(*text).size(), 1u);
    Reveal::RemoveAction(*text, a);
}

} // namespace
