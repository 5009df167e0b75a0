/*
 * Checks how a message is cut into the parts a speech window shows. It is cut after sentence marks
 * and at slashes, then neighbouring pieces are joined for as long as the sum stays within the
 * limit. Marks stay on their sentence, slashes vanish, and a piece that is too long by itself
 * becomes a part of its own. Lengths are UTF-16 units, not bytes or visible characters. A table
 * holds the cases, and two separate tests cover the separator set and the exact limit.
 */
#include "ui/narrative/DialogsMessageSplitter.h"

#include "platform/text/Utf16.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct SplitCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string message;
    // Largest length of a joined part, inclusive. A single sentence may exceed it.
    int max;
    std::vector<std::string> parts;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, CutsAtSentenceEndsAndJoinsGreedily) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(game::DialogsMessageSplitter::splitMessageCustom(c.message, c.max), c.parts);
}

// In the first case the pieces are 12, 13, 5 and 7 units long. With a limit of 20, 12 + 13 is too
// much, 13 + 5 = 18 fits and 18 + 7 does not. With 12, the 13-unit question stands alone and 5 + 7
// = 12 just fits, joined without the slash. Spaces stay at the start of the following sentence and
// count towards its length.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitTest,
    ::testing::Values(
        SplitCase{"SlashSplitsWithoutMark20",
                  "Hello there. How are you? Fine/thanks!",
                  20,
                  {"Hello there.", " How are you? Fine", "thanks!"}},
        SplitCase{"SlashSplitsWithoutMark12",
                  "Hello there. How are you? Fine/thanks!",
                  12,
                  {"Hello there.", " How are you?", " Finethanks!"}},
        SplitCase{"FullStops", "One. Two. Three.", 10, {"One. Two.", " Three."}},
        SplitCase{"EllipsisAndDoubleMarkStayTogether", "Wait... what?! No.", 70, {"Wait... what?! No."}},
        SplitCase{"EllipsisEndsOneSentence", "Wait... what", 7, {"Wait...", " what"}},
        SplitCase{"QuestionMarkStaysOnItsSentence", "Who? Me", 4, {"Who?", " Me"}},
        SplitCase{"ExclamationMarkStaysOnItsSentence", "Go! Now", 3, {"Go!", " Now"}},
        SplitCase{"DoubleMarkMakesASentenceOfOne", "Why?!", 4, {"Why?", "!"}},
        SplitCase{"IdeographicFullStop", "你好。再见。", 3, {"你好。", "再见。"}},
        SplitCase{"IdeographicFullStopJoined", "你好。再见。", 6, {"你好。再见。"}},
        SplitCase{"SlashLimit1", "x/y/z", 1, {"x", "y", "z"}},
        SplitCase{"SlashLimit2", "x/y/z", 2, {"xy", "z"}}, SplitCase{"SlashLimit3", "x/y/z", 3, {"xyz"}},
        SplitCase{"SlashAfterAMarkMakesNoEmptyPart", "Hi!/There", 3, {"Hi!", "There"}},
        // Over-long forms of "." and "/" are no separators: the message stays whole.
        SplitCase{"OverLongSeparatorsDoNotSplit",
                  "Yes\xC0\xAE no\xC0\xAF maybe",
                  3,
                  {"Yes\xC0\xAE no\xC0\xAF maybe"}},
        SplitCase{"NoSeparatorIsOnePartHoweverLong", std::string(200, 'a'), 70, {std::string(200, 'a')}},
        SplitCase{"SentenceLongerThanTheLimitIsAPartOfItsOwn",
                  "Short. " + std::string(90, 'b') + ". End.",
                  70,
                  {"Short.", " " + std::string(90, 'b') + ".", " End."}},
        // Two emoji are four UTF-16 units: the first sentence is 5 units, the second 4.
        SplitCase{"EmojiCountTwoUnits",
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80. ab.",
                  8,
                  {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80.", " ab."}},
        SplitCase{"EmojiJoinedAtTheirUnitLength",
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80. ab.",
                  9,
                  {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80. ab."}},
        // Accented letters are one unit each, though two bytes.
        SplitCase{"AccentedLettersCountOneUnit", "Ça été. Très.", 13, {"Ça été. Très."}},
        SplitCase{"EmptyMessageHasNoParts", "", 70, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitterTest, SeparatorsAreTheFiveMarks) {
    // Compares the whole set, so adding a mark fails here as well as removing one.
    EXPECT_EQ(game::DialogsMessageSplitter::separators,
              (std::set<char32_t>{U'.', U'?', U'!', U'/', U'\u3002'}));
}

TEST(SplitterTest, AtMostSeventyUnitsOfCyrillicStayTogether) {
    // 35 Cyrillic letters are 70 bytes... and 35 units; sentences of them join up to the limit.
    std::string a;
    for (int i = 0; i < 34; ++i) {
        a += "д";
    }
    a += ".";
    const std::string message = a + a; // 70 units, 138 bytes
    // Guards the premise: each half is 34 letters and a full stop, 35 units.
    ASSERT_EQ(plat::Utf16::length(message), 70);
    EXPECT_EQ(game::DialogsMessageSplitter::splitMessageCustom(message, 70),
              std::vector<std::string>{message});
    // One unit less and 35 + 35 = 70 no longer fits, so the halves come back separately.
    EXPECT_EQ(game::DialogsMessageSplitter::splitMessageCustom(message, 69),
              (std::vector<std::string>{a, a}));
}

} // namespace
