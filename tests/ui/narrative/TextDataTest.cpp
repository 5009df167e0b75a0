/*
 * Checks the game's text tables against the loaded localisation: their size and order, that each
 * reference finds a text, and what comes back when it cannot. LocalExtension::value answers a
 * failed lookup with one fixed text instead of an error, so the tests recognise a missing entry by
 * comparing with it. The fixture loads the localisation first, and the last test leaves that out
 * on purpose.
 */
#include "core/texts/LocalExtension.h"
#include "core/texts/LocationSpecificText.h"
#include "core/texts/LocationTextsData.h"
#include "data/LocName.h"
#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Has to match the fixed text of value letter for letter. The checks for existing entries only ask
// that the result differs from it, so with another wording they would accept a missing entry.
constexpr const char* kNull = "Achtung! LocalizedString is null or have no translations";

class TextDataTest : public ::testing::Test {
protected:
    test::GameHarness h;
    void SetUp() override {
        h.initLocalization();
        // Cleared after the loading, so that the later search for "missing" sees only what the
        // lookups logged.
        plat::Log::clearRecent();
    }
};

TEST_F(TextDataTest, SharedTableHoldsItsEntriesInDeclarationOrder) {
    const game::LocationSpecificText texts;
    const auto entries = texts.entries();
    // 110 entries are 89 single lines and 21 conversations. A new entry changes the total and one
    // of the two counts.
    ASSERT_EQ(entries.size(), 110u);
    int lines = 0;
    int conversations = 0;
    for (const auto& e : entries) {
        lines += e.line ? 1 : 0;
        conversations += e.conversation ? 1 : 0;
        // Compares two truth values: they differ exactly when one of the pointers is set, so an
        // entry is a line or a conversation, not both and not neither.
        EXPECT_NE(e.line == nullptr, e.conversation == nullptr) << e.name;
    }
    EXPECT_EQ(lines, 89);
    EXPECT_EQ(conversations, 21);
    EXPECT_EQ(entries.front().name, "sheriffTalksForMoreLevels");
    EXPECT_EQ(entries[1].name, "speechFromThePhone");
    // Positions in the middle pin the order as well. An entry put in before them moves them on,
    // even if first and last stay the same.
    EXPECT_EQ(entries[33].name, "sheriffSaysToLirri1");
    EXPECT_EQ(entries[69].name, "sheriffAndRadadConversation");
    EXPECT_NE(entries[69].conversation, nullptr);
    EXPECT_EQ(entries.back().name, "SherifAndLauraConversationAtTheEnd");
    EXPECT_EQ(texts.yes, (plat::LocalizedString{"LocationSpecificText", "yes"}));
    EXPECT_EQ(texts.sheriffAndRadadConversation.front(),
              (plat::LocalizedString{"LocationSpecificText", "sheriffAndRadadConversation_1"}));
}

TEST_F(TextDataTest, EveryEntryHasAnEnglishText) {
    const game::LocationSpecificText texts;
    for (const auto& e : texts.entries()) {
        if (e.line) {
            EXPECT_NE(game::LocalExtension::value(*e.line), kNull) << e.name;
        } else {
            // Without this an empty conversation would pass, as the loop below would have nothing
            // to check.
            ASSERT_FALSE(e.conversation->empty()) << e.name;
            for (const auto& line : *e.conversation) {
                EXPECT_NE(game::LocalExtension::value(line), kNull) << line.entry;
            }
        }
    }
    const game::GameTexts captions;
    EXPECT_EQ(game::LocalExtension::value(captions.lastItemUIText), "Find the clue");
    EXPECT_EQ(game::LocalExtension::value(captions.codeItemUIText), "Find the code");
    EXPECT_FALSE(plat::Log::contains("missing"));
}

TEST_F(TextDataTest, EveryLocationHasOpeningAndClosingLines) {
    // Casts the numbers from 0 up to NY_Livingroom, so a location placed after that one in the
    // enum is not covered until the bound is moved.
    for (int i = 0; i <= static_cast<int>(game::LocName::NY_Livingroom); ++i) {
        const std::string name(game::toString(static_cast<game::LocName>(i)));
        for (const char* which : {"_sheriffSpeechAtStart", "_sheriffSpeechAtEnd"}) {
            EXPECT_NE(game::LocalExtension::value({"LocationTexts", name + which}), kNull) << name << which;
        }
    }
}

TEST_F(TextDataTest, ValueGivesTheFixedTextForNothingAndForMissingEntries) {
    struct Case {
        plat::LocalizedString ref;
        std::string text;
    };
    // The first four references cannot be resolved and share one answer. The fifth can, which
    // shows that the fixed text is not given for everything.
    for (const Case& c : {Case{{}, kNull}, Case{{"LocationSpecificText", ""}, kNull},
                          Case{{"", "yes"}, kNull}, Case{{"LocationSpecificText", "noSuchEntry"}, kNull},
                          Case{{"LocationSpecificText", "yes"}, "Yes"}}) {
        EXPECT_EQ(game::LocalExtension::value(c.ref), c.text) << c.ref.table << "/" << c.ref.entry;
    }
}

TEST_F(TextDataTest, NarrativeCarriesTheTextAndNoRecording) {
    const game::Narrative n =
        game::LocalExtension::ConvertToNarrative({"LocationSpecificText", "sheriffThanks"});
    EXPECT_EQ(n.Message, "Much obliged, kid. Now stay out of trouble.");
    EXPECT_EQ(n.VoiceOver, nullptr);
    const game::Narrative empty = game::LocalExtension::ConvertToNarrative({});
    // The fixed text becomes the message itself, so a line without a reference is visible on
    // screen and not blank.
    EXPECT_EQ(empty.Message, kNull);
    EXPECT_EQ(empty.VoiceOver, nullptr);
}

TEST_F(TextDataTest, EmptyHintKeyGivesTheFixedText) {
    game::HintData hint{"gun", {}};
    EXPECT_EQ(hint.hintText(), kNull);
    // The key is read at each call: the changed key gives its text although hintText was already
    // asked once.
    hint.hintTextKey = {"GameTexts", "lastItemUIText"};
    EXPECT_EQ(hint.hintText(), "Find the clue");
}

// Uses the bare harness without initLocalization. The same reference that gives "Yes" with the
// tables loaded gives the fixed text here.
TEST(TextDataWithoutLocalisationTest, ValueGivesTheFixedText) {
    test::Harness bare;
    EXPECT_EQ(game::LocalExtension::value({"LocationSpecificText", "yes"}), kNull);
}

} // namespace
