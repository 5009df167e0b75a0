/*
 * Runs the localisation against small locale folders written for each test, and once against the
 * game's own folder. The fixture holds the stored choice and an event list, and passes callbacks
 * that read and write them, so tests can follow what is saved and in which order. Initialisation
 * finishes on a frame, which is why a harness step stands between asking for it and reading texts.
 * Many checks look at the recent log as well, since falling back to another language is reported
 * there.
 */
#include "platform/locale/Localization.h"

#include "BuildPaths.h"
#include "platform/locale/LocalizedString.h"
#include "platform/log/Log.h"
#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns. An existing file is replaced, which one test uses to break the locale list
// after SetUp.
void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}

// Counts the lines that contain the fragment, not its occurrences, so a result of 1 shows that a
// message was logged once.
std::size_t logCount(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& line : plat::Log::recent()) {
        n += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

// A locale folder of its own: "en" full, "de" partial, "fr" broken, "ar-EG" without a file.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::clearRecent();
        // The raw strings need the J delimiter because names such as "English (en)" contain a
        // bracket followed by a quote, which would end a plain raw string.
        write(dir.path() / "locales.json", R"J({"locales": [
            {"code": "en", "nativeName": "English", "displayName": "English (en)"},
            {"code": "de", "nativeName": "Deutsch", "displayName": "German (de)"},
            {"code": "ar-EG", "nativeName": "العربية", "displayName": "Arabic (Egypt) (ar-EG)"},
            {"code": "fr", "nativeName": "Français", "displayName": "French (fr)"}]})J");
        write(dir.path() / "en.json",
              R"J({"tables": {"UI": {"hello": "Hello", "bye": "Bye"}, "Story": {"start": "Go"}}})J");
        write(dir.path() / "de.json", R"J({"tables": {"UI": {"hello": "Hallo"}}})J");
        // The text stops before its closing braces, so reading it as JSON fails.
        write(dir.path() / "fr.json", R"J({"tables": {"UI": {"hello": "Bonjour" )J");
    }

    // Installs the localisation on a fresh engine and runs its initialisation.
    plat::Localization& start(std::string systemLanguage = "en-US") {
        harness = std::make_unique<test::Harness>();
        plat::Localization::Options o;
        o.folder = dir.path();
        o.loadChoice = [this] { return stored; };
        o.storeChoice = [this](const std::string& code) {
            // The event goes into the same list the listeners write to, so a test can see that
            // saving comes before telling them.
            stored = code;
            events.push_back("stored:" + code);
        };
        o.systemLanguage = std::move(systemLanguage);
        auto& loc = harness->engine().addSystem<plat::Localization>(std::move(o));
        auto init = loc.initialize();
        harness->step();
        EXPECT_TRUE(init.isDone());
        return loc;
    }

    test::TempDir dir;
    std::string stored;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the members its callbacks reach through this
    // still exist.
    std::unique_ptr<test::Harness> harness;
};

// A coroutine that continues when initialisation is done. It holds loc by reference and out by
// pointer, so both must live until it has finished.
plat::Task<void> awaitInit(plat::Localization& loc, std::vector<std::string>* out) {
    co_await loc.initialize();
    out->push_back("ready:" + loc.selectedLocale().code);
}

TEST_F(LocalizationTest, InitialisesOnAFrameAndListsLocalesInFileOrder) {
    harness = std::make_unique<test::Harness>();
    auto& loc = harness->engine().addSystem<plat::Localization>(dir.path());
    auto waiting = awaitInit(loc, &events);
    EXPECT_FALSE(loc.isInitialized());
    // A question asked too early gets no value and a log line; it does not start the
    // initialisation itself.
    EXPECT_FALSE(loc.getString("UI", "hello"));
    EXPECT_TRUE(plat::Log::contains("asked before the localisation was initialised"));
    harness->step();
    EXPECT_TRUE(loc.isInitialized());
    EXPECT_TRUE(waiting.isDone());
    // The expected code is read from loc because this test sets no system language, so the
    // selected locale is not fixed here.
    EXPECT_EQ(events, (std::vector<std::string>{"ready:" + loc.selectedLocale().code}));
    std::vector<std::string> codes;
    for (const auto& l : loc.availableLocales()) {
        codes.push_back(l.code);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "de", "ar-EG", "fr"}));
    EXPECT_EQ(loc.availableLocales()[1].nativeName, "Deutsch");
    EXPECT_TRUE(loc.initialize().isDone()); // the same, finished task
}

struct ChoiceCase {
    const char* stored;
    const char* system;
    const char* expected;
};

TEST_F(LocalizationTest, FirstChoiceIsStoredThenSystemThenFallback) {
    // The rows cover a stored code that is not offered ("xx" gives way to the system's "de"), a
    // system language without a match ("ja-JP" ends at "en"), and loose matching, where "ar" finds
    // "ar-EG" by language and "AR_eg" finds it despite case and separator.
    const ChoiceCase cases[] = {
        {"", "en-US", "en"}, {"", "de_DE", "de"}, {"de", "fr", "de"},     {"xx", "de", "de"},
        {"", "ja-JP", "en"}, {"", "ar", "ar-EG"}, {"", "AR_eg", "ar-EG"}, {"fr", "de", "fr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + "/" + c.system);
        // Ends the previous engine first; assigning in start() alone would build the new harness
        // while the old one was still alive.
        harness.reset();
        stored = c.stored;
        auto& loc = start(c.system);
        EXPECT_EQ(loc.selectedLocale().code, c.expected);
    }
    EXPECT_TRUE(plat::Log::contains("the stored locale 'xx' is not offered"));
}

TEST_F(LocalizationTest, MissingEntryFallsBackAndLogsOnce) {
    stored = "de";
    auto& loc = start();
    EXPECT_EQ(loc.getString("UI", "hello"), "Hallo");
    EXPECT_EQ(loc.getString("UI", "bye"), "Bye");
    // Asked a second time on purpose: the text comes back again, but the log count below must stay
    // at one.
    EXPECT_EQ(loc.getString("UI", "bye"), "Bye");
    EXPECT_EQ(loc.getString("Story", "start"), "Go"); // a whole table missing
    EXPECT_EQ(logCount("'UI/bye' is missing in 'de'; using 'en'"), 1u);
    // An entry missing from the fallback too gives no value at all, which a caller can tell apart
    // from an empty text.
    EXPECT_EQ(loc.getString("UI", "nothing"), std::nullopt);
    EXPECT_EQ(loc.getString("UI", "nothing"), std::nullopt);
    EXPECT_EQ(logCount("'UI/nothing' is missing in 'de' and in the fallback 'en'"), 1u);
}

TEST_F(LocalizationTest, BrokenOrAbsentTablesFallBackWithoutACrash) {
    stored = "fr";
    auto& loc = start();
    // A locale with unreadable tables stays selected; its texts alone come from the fallback.
    EXPECT_EQ(loc.selectedLocale().code, "fr");
    EXPECT_TRUE(plat::Log::contains("fr.json are broken"));
    EXPECT_EQ(loc.getString("UI", "hello"), "Hello");

    ASSERT_TRUE(loc.setSelectedLocale("ar-EG"));
    EXPECT_TRUE(plat::Log::contains("no string tables for 'ar-EG'; its texts come from 'en'"));
    EXPECT_EQ(loc.getString("UI", "bye"), "Bye");
    EXPECT_EQ(loc.selectedLocale().languageCode(), "ar");
    EXPECT_TRUE(loc.selectedLocale().isRightToLeft());
}

TEST_F(LocalizationTest, BrokenLocaleListOffersOnlyTheFallback) {
    write(dir.path() / "locales.json", "[1, 2");
    // Both the stored choice and the system ask for "de", and de.json is still there, but a locale
    // that the list does not offer cannot be chosen.
    stored = "de";
    auto& loc = start("de");
    EXPECT_TRUE(plat::Log::contains("locales.json is broken"));
    ASSERT_EQ(loc.availableLocales().size(), 1u);
    EXPECT_EQ(loc.selectedLocale().code, "en");
    EXPECT_EQ(loc.getString("UI", "hello"), "Hello");
}

TEST_F(LocalizationTest, ChangeStoresTheChoiceThenTellsListenersInOrderWithTheNewTexts) {
    auto& loc = start();
    loc.localeChanged += [&](const plat::LocaleInfo& l) {
        // Reading a text inside the listener shows that the new tables are in place before anyone
        // is told.
        events.push_back("first:" + l.code + ":" + loc.getString("UI", "hello").value_or("?"));
    };
    loc.localeChanged += [&](const plat::LocaleInfo& l) { events.push_back("second:" + l.code); };
    EXPECT_TRUE(loc.setSelectedLocale("de"));
    EXPECT_EQ(events, (std::vector<std::string>{"stored:de", "first:de:Hallo", "second:de"}));
    // The index follows the order of locales.json, where "de" comes second.
    EXPECT_EQ(loc.selectedIndex(), 1);

    events.clear();
    EXPECT_TRUE(loc.setSelectedLocale("de")); // the same again: nothing happens
    EXPECT_FALSE(loc.setSelectedLocale("xx"));
    EXPECT_TRUE(plat::Log::contains("locale 'xx' is not offered; the locale stays 'de'"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(loc.selectedLocale().code, "de");
}

TEST_F(LocalizationTest, StoredChoiceIsRestoredOnTheNextStart) {
    {
        auto& loc = start();
        EXPECT_EQ(loc.selectedLocale().code, "en");
        loc.setSelectedLocale("fr");
    }
    // Destroys the engine, so the stored string is all that carries "fr" to the next start. The
    // block above keeps the old reference from being used after this.
    harness.reset();
    // Removes the "stored:fr" entry of the first run, so that anything in the list afterwards
    // comes from the restart.
    events.clear();
    auto& loc = start("de");
    EXPECT_EQ(loc.selectedLocale().code, "fr");
    EXPECT_TRUE(events.empty()); // restoring is not a new choice
}

TEST_F(LocalizationTest, ChoiceBeforeInitialisationIsUsedByIt) {
    harness = std::make_unique<test::Harness>();
    auto& loc = harness->engine().addSystem<plat::Localization>(dir.path());
    int changes = 0;
    loc.localeChanged += [&](const plat::LocaleInfo&) { ++changes; };
    // A choice made this early is kept for initialisation to pick up, and listeners hear of no
    // change because no other locale was active before it.
    loc.setSelectedLocale("de");
    (void)loc.initialize();
    harness->step();
    EXPECT_EQ(loc.selectedLocale().code, "de");
    EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, LocalizedStringReadsThroughTheRunningEngine) {
    stored = "de";
    // The returned reference is not needed, since LocalizedString finds the localisation through
    // the running engine.
    start();
    EXPECT_EQ((plat::LocalizedString{"UI", "hello"}.getLocalizedString()), "Hallo");
    EXPECT_EQ((plat::LocalizedString{"UI", "bye"}.getLocalizedString()), "Bye");
    // Here a missing entry becomes an empty text, where getString on the system gives no value.
    EXPECT_EQ((plat::LocalizedString{"UI", "nothing"}.getLocalizedString()), "");
    EXPECT_TRUE(plat::LocalizedString{}.isEmpty());
    EXPECT_EQ(plat::LocalizedString{}.getLocalizedString(), "");
}

// Both '-' and '_' end the language part. The direction is decided on that whole part, so "arn" is
// not taken for "ar".
TEST(LocaleInfoTest, LanguageCodeAndDirection) {
    EXPECT_EQ(plat::LocaleInfo::languageOf("ar-EG"), "ar");
    EXPECT_EQ(plat::LocaleInfo::languageOf("zh_Hans"), "zh");
    EXPECT_EQ(plat::LocaleInfo::languageOf("de"), "de");
    EXPECT_TRUE(plat::LocaleInfo::isRightToLeftLanguage("ar-SA"));
    EXPECT_TRUE(plat::LocaleInfo::isRightToLeftLanguage("he"));
    EXPECT_FALSE(plat::LocaleInfo::isRightToLeftLanguage("arn")); // not Arabic
    EXPECT_FALSE(plat::LocaleInfo::isRightToLeftLanguage("en"));
}

TEST(ShippedLocalesTest, TheGameOffersItsLanguagesInOrder) {
    test::Harness h;
    auto& loc = h.engine().addSystem<plat::Localization>(std::filesystem::path(GAME_ASSETS_DIR) / "locale");
    (void)loc.initialize();
    h.step();
    std::vector<std::string> codes;
    for (const auto& l : loc.availableLocales()) {
        codes.push_back(l.code);
        EXPECT_FALSE(l.nativeName.empty());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "ar", "de", "es", "fr", "it", "pt", "ru", "tr", "ja",
                                               "ko", "zh"}));
}

} // namespace
