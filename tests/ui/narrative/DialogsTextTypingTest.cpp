/*
 * Checks the component that types a line letter by letter and reports to a listener. A line is a
 * list of parts: after a start pause of 0.4 s each non-empty part is started, typed at a fixed
 * interval and finished, then waits for skipOrClose() before the next part or the end of the line.
 * The same call during typing completes the part instead. The recorder keeps each report with its
 * time, and the tests compare the order and the gaps.
 */
#include "ui/narrative/DialogsTextTyping.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/Harness.h"
#include "ui/narrative/FontSizeFitter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Events can only fall on frames, so a delay may come out up to one frame late; the upper bounds
// allow for that.
constexpr float kFrame = test::Harness::kFrameTime;

// Records every listener call with the scaled time it came at.
struct Recorder : game::ITextTypingListener {
    struct Event {
        std::string what;
        double at;
    };
    // Must be set before typing starts, since each report reads the clock through it.
    plat::Engine* engine = nullptr;
    std::vector<Event> events;
    std::u16string letters;

    void add(std::string what) { events.push_back({std::move(what), engine->time().time()}); }
    void OnLetterTyped(char16_t c) override {
        letters.push_back(c);
        add("letter");
    }
    void OnPartTypingStarted(const std::string& p) override { add("start:" + p); }
    void OnPartTypingFinished(const std::string& p) override { add("finished:" + p); }
    void OnTypingOver() override { add("over"); }

    // Letters are left out by default, so tests can compare the order of the other events without
    // depending on how many letters were typed.
    std::vector<std::string> kinds(bool withLetters = false) const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (withLetters || e.what != "letter") {
                out.push_back(e.what);
            }
        }
        return out;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) {
            n += e.what == what ? 1 : 0;
        }
        return n;
    }
    const Event* first(const std::string& what) const {
        for (const auto& e : events) {
            if (e.what == what) {
                return &e;
            }
        }
        return nullptr;
    }
};

class TypingTest : public ::testing::Test {
protected:
    test::Harness h;
    game::DialogsTextTyping* typing = nullptr;
    Recorder rec;

    void SetUp() override {
        rec.engine = &h.engine();
        typing = &h.engine().createObject("typing").addComponent<game::DialogsTextTyping>();
    }
    // Counts from the beginning of the record, so it returns at once if the event has already
    // happened. It can wait for the first occurrence only.
    void runUntilEvent(const std::string& what, int frames = 600) {
        ASSERT_TRUE(h.runUntil([&] { return rec.count(what) > 0; }, frames)) << what;
    }
};

TEST_F(TypingTest, LettersFollowTheStartPauseAndTheLetterInterval) {
    typing->startTyping({"Hey"}, &rec);
    runUntilEvent("finished:Hey");
    ASSERT_EQ(rec.kinds(true),
              (std::vector<std::string>{"start:Hey", "letter", "letter", "letter", "finished:Hey"}));
    EXPECT_EQ(rec.letters, u"Hey");
    // Event 0 is the start of the part and event 1 its first letter. The 1e-4 in the bounds
    // absorbs rounding in the added frame times.
    const double first = rec.events[1].at;
    EXPECT_GE(first, 0.4 - 1e-4);
    EXPECT_LT(first, 0.4 + kFrame + 1e-4);
    EXPECT_DOUBLE_EQ(rec.events[0].at, first); // the part starts in the step of its first letter
    // Events 2 and 3 are the remaining letters and event 4 is the finish, so the last gap shows
    // that a part finishes one interval after its last letter.
    for (int i = 2; i <= 4; ++i) {
        const double gap =
            rec.events[static_cast<std::size_t>(i)].at - rec.events[static_cast<std::size_t>(i - 1)].at;
        EXPECT_GE(gap, 0.04 - 1e-4);
        EXPECT_LT(gap, 0.04 + kFrame + 1e-4);
    }
    // Waits for the touch that ends the line.
    h.runFor(2.0f);
    EXPECT_EQ(rec.count("over"), 0);
    typing->skipOrClose();
    h.step();
    EXPECT_EQ(rec.count("over"), 1);
    EXPECT_FALSE(typing->isTyping());
}

TEST_F(TypingTest, FirstTouchCompletesThePartNextGoesOnLastEndsTheLine) {
    typing->startTyping({"First part", "Second"}, &rec);
    runUntilEvent("letter");
    h.step(3);
    typing->skipOrClose();
    h.runFor(0.04f + kFrame); // seen at the next letter step
    EXPECT_EQ(rec.count("finished:First part"), 1);
    // "First part" has ten letters; fewer reports mean the rest was skipped.
    EXPECT_LT(rec.count("letter"), 10); // the rest is shown at once, not typed
    // The completing touch does not also go on.
    h.runFor(1.0f);
    EXPECT_EQ(rec.count("start:Second"), 0);
    const int lettersBefore = rec.count("letter");
    typing->skipOrClose();
    h.step();
    EXPECT_EQ(rec.count("start:Second"), 1);
    EXPECT_EQ(rec.count("letter"), lettersBefore + 1); // its first letter in the same step
    runUntilEvent("finished:Second");
    typing->skipOrClose();
    h.step();
    EXPECT_EQ(rec.kinds(), (std::vector<std::string>{"start:First part", "finished:First part",
                                                     "start:Second", "finished:Second", "over"}));
}

TEST_F(TypingTest, TouchesBeforeTheFirstLetterAreForgotten) {
    typing->startTyping({"Hello"}, &rec);
    // Five frames are about 0.08 s, well inside the start pause. If the touch were kept, it would
    // complete the part early and fewer than five letters would be reported.
    h.step(5);
    typing->skipOrClose();
    runUntilEvent("finished:Hello");
    EXPECT_EQ(rec.count("letter"), 5); // typed out in full
}

// All letters are out but the finish is still one interval away. A touch in that gap belongs to
// the current part: it must not finish it twice or be carried over to open the next.
TEST_F(TypingTest, TouchRightAfterTheLastLetterCompletesThePartOnce) {
    typing->startTyping({"ab", "cd"}, &rec);
    ASSERT_TRUE(h.runUntil([&] { return rec.count("letter") == 2; }));
    typing->skipOrClose(); // before the part-finished step
    runUntilEvent("finished:ab");
    h.runFor(0.5f);
    EXPECT_EQ(rec.count("finished:ab"), 1);
    EXPECT_EQ(rec.count("start:cd"), 0);
    typing->skipOrClose();
    h.step();
    EXPECT_EQ(rec.count("start:cd"), 1);
}

TEST_F(TypingTest, EmptyPartsAreSkippedWithoutCalls) {
    typing->startTyping({"", "ab", ""}, &rec);
    runUntilEvent("finished:ab");
    typing->skipOrClose();
    h.step();
    EXPECT_EQ(rec.kinds(), (std::vector<std::string>{"start:ab", "finished:ab", "over"}));
}

TEST_F(TypingTest, OnlyEmptyPartsEndTheLineAfterTheStartPause) {
    // With nothing to type there is no wait for a touch, but the end still comes after the pause
    // and not inside startTyping.
    typing->startTyping({""}, &rec);
    runUntilEvent("over");
    EXPECT_EQ(rec.kinds(), std::vector<std::string>{"over"});
    EXPECT_GE(rec.events[0].at, 0.4 - 1e-4);
    EXPECT_LT(rec.events[0].at, 0.4 + kFrame + 1e-4);
}

// The first listener gets neither a finish nor an end for the line that was replaced; all later
// reports go to the second.
TEST_F(TypingTest, ASecondStartReplacesTheFirstLine) {
    Recorder second;
    second.engine = &h.engine();
    typing->startTyping({"first"}, &rec);
    runUntilEvent("letter");
    typing->startTyping({"second"}, &second);
    ASSERT_TRUE(h.runUntil([&] { return second.count("finished:second") == 1; }));
    typing->skipOrClose();
    h.step();
    EXPECT_EQ(second.count("over"), 1);
    EXPECT_EQ(rec.count("over"), 0);
    EXPECT_EQ(rec.count("finished:first"), 0);
}

TEST_F(TypingTest, LettersAreUtf16Units) {
    typing->startTyping({"a\xF0\x9F\x98\x80\xC3\xA9"}, &rec); // a, an emoji, é
    // One unit for a, two for the emoji and one for é make four reports. The emoji arrives as two
    // halves, so a listener cannot treat each report as a whole character.
    ASSERT_TRUE(h.runUntil([&] { return rec.count("letter") == 4; }));
    EXPECT_EQ(rec.letters, std::u16string(u"a\U0001F600\u00E9"));
}

TEST_F(TypingTest, DeactivationStopsTheTypingWithoutFurtherCalls) {
    typing->startTyping({"Hello"}, &rec);
    runUntilEvent("letter");
    const std::size_t before = rec.events.size();
    // The end of the line is not reported either, so a listener must not count on it after a
    // deactivation.
    typing->gameObject().setActive(false);
    h.runFor(1.0f);
    EXPECT_EQ(rec.events.size(), before);
    EXPECT_FALSE(typing->isTyping());
}

TEST_F(TypingTest, IntervalIsTheComponentsSetting) {
    // Set before startTyping, and well above the 0.04 s of the other tests, so a fixed interval
    // could not pass.
    typing->typeCharInterval = 0.2f;
    typing->startTyping({"ab"}, &rec);
    ASSERT_TRUE(h.runUntil([&] { return rec.count("letter") == 2; }));
    const double gap = rec.events[2].at - rec.events[1].at;
    EXPECT_GE(gap, 0.2 - 1e-4);
    EXPECT_LT(gap, 0.2 + kFrame + 1e-4);
}

TEST(FontSizeFitterTest, FirstEntryThatHoldsTheCountElseTheLast) {
    test::Harness h;
    auto& fitter = h.engine().createObject("fitter").addComponent<game::FontSizeFitter>();
    // Each entry holds a largest letter count, inclusive, and a font size. The first match wins,
    // so the counts must rise: 20 gives 40, 21 moves on to 32, and 500 exceeds them all and takes
    // the last size, 24.
    fitter.fontSizeMapping = {{20, 40.0f}, {50, 32.0f}, {100, 24.0f}};
    EXPECT_FLOAT_EQ(fitter.GetFontSize(0), 40.0f);
    EXPECT_FLOAT_EQ(fitter.GetFontSize(20), 40.0f);
    EXPECT_FLOAT_EQ(fitter.GetFontSize(21), 32.0f);
    EXPECT_FLOAT_EQ(fitter.GetFontSize(100), 24.0f);
    EXPECT_FLOAT_EQ(fitter.GetFontSize(500), 24.0f);
}

} // namespace
