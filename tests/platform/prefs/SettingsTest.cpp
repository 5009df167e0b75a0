/*
 * Checks how plat::Settings reads a JSON document by dotted paths such as "web.timeoutSeconds".
 * Some tests load the file in GAME_ASSETS_DIR and pin the entries expected there; others use small
 * documents that they write to a temporary folder or parse in place. The getters take a default,
 * and the tests separate two ways of reaching it: a value of the wrong type leaves a log line,
 * while a path that leads nowhere stays quiet.
 */
#include "platform/sdk/Settings.h"

#include "BuildPaths.h"
#include "platform/log/Log.h"
#include "platform/time/DateTime.h"
#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { plat::Log::clearRecent(); }
    fs::path writeFile(const std::string& text) {
        const fs::path p = dir.path() / plat::Settings::kFileName;
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load follows.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    test::TempDir dir;
};

TEST_F(SettingsTest, ShippedFileHoldsEveryIdLinkAndAddress) {
    const auto s = plat::Settings::load(GAME_ASSETS_DIR);
    ASSERT_TRUE(s.loaded());
    // An entry dropped from the file or renamed there fails here under its own path.
    for (const char* path :
         {"ads.interstitialUnitId", "ads.rewardedUnitId", "ads.targetingKeyword", "leaderboards.FloppyBall",
          "leaderboards.PlatformJump", "leaderboards.RadadRunner", "leaderboards.Ducks",
          "leaderboards.Battle", "leaderboards.Tetris", "links.socialPage", "links.storePage",
          "links.siblingStorePageAndroid", "links.siblingStorePageIos", "links.termsPage",
          "links.privacyPage", "consent.companyName", "seasonalEvent.endTime"}) {
        EXPECT_FALSE(s.getString(path).empty()) << path;
    }
    const auto probes = s.getStringList("connectivity.probeAddresses");
    ASSERT_EQ(probes.size(), 3u);
    for (const auto& p : probes) {
        // rfind with position 0 can only match at the very start, so this is a starts-with test.
        EXPECT_EQ(p.rfind("https://", 0), 0u) << p;
    }
    EXPECT_EQ(s.getDouble("web.timeoutSeconds"), 10.0);
    // The default -1 differs from both expected numbers. For the entry that is 0 this matters
    // most, as a default of 0 would hide a missing entry.
    EXPECT_EQ(s.getInt("remoteConfigDefaults.REWARDED_AD_DELAY", -1), 2);
    EXPECT_EQ(s.getInt("remoteConfigDefaults.XMAS_CHAPTER_SHOW", -1), 0);
    ASSERT_TRUE(s.value("assetStore").has_value());
    EXPECT_TRUE(s.value("assetStore")->is_object());
    // Parsed and formatted again, so an end time that the game's own parser refuses is noticed as
    // well.
    const auto end = plat::DateTime::parseIso8601(s.getString("seasonalEvent.endTime"));
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->toIso8601(), "2024-01-05T23:59:50");
}

// Placeholders only: every link in the file points at a reserved example host.
TEST_F(SettingsTest, ShippedLinksUseExampleHostsOnly) {
    const auto s = plat::Settings::load(GAME_ASSETS_DIR);
    std::vector<std::string> urls;
    // A std::function and not auto, because the lambda has to name itself to recurse.
    std::function<void(const ordered_json&)> walk = [&](const ordered_json& j) {
        if (j.is_string() && j.get<std::string>().find("://") != std::string::npos) {
            urls.push_back(j.get<std::string>());
        }
        // Arrays and objects both count as structured, and iterating over an object yields its
        // values, so links are found at any depth.
        if (j.is_structured()) {
            for (const auto& item : j) {
                walk(item);
            }
        }
    };
    walk(s.document());
    // Without a lower bound, a walk that found nothing would let the loop below pass without a
    // single check.
    EXPECT_GE(urls.size(), 9u);
    for (const auto& u : urls) {
        // With "https" in front, the "://" is found at 5 and the host starts at 8. When no slash
        // follows, find returns npos and substr simply runs to the end of the text.
        const auto start = u.find("://") + 3;
        const auto host = u.substr(start, u.find('/', start) - start);
        // The dot in the suffix turns away hosts that merely end in the same letters, and as it is
        // 12 characters long, a size above 12 asks for something before it.
        const bool ok =
            host == "example.com" || host == "example.org" ||
            (host.size() > 12 && (host.ends_with(".example.com") || host.ends_with(".example.org")));
        EXPECT_TRUE(ok) << u;
    }
}

TEST_F(SettingsTest, MissingOrMalformedFileGivesDefaultsWithALogLine) {
    struct Case {
        const char* name;
        // No value means that no file is written at all.
        std::optional<std::string> text;
        const char* logged;
    };
    for (const Case& c :
         {Case{"missing", std::nullopt, "settings.json is missing"},
          Case{"malformed", std::string("{\"web\": {\"timeoutSeconds\": 3,"), "not valid JSON"},
          Case{"not an object", std::string("[1, 2, 3]"), "must be a JSON object"}}) {
        plat::Log::clearRecent();
        // Removes what the previous case left behind; on the first pass there is nothing, which
        // fs::remove does not treat as an error.
        fs::remove(dir.path() / plat::Settings::kFileName);
        if (c.text) {
            writeFile(*c.text);
        }
        const auto s = plat::Settings::load(dir.path());
        EXPECT_FALSE(s.loaded()) << c.name;
        EXPECT_TRUE(plat::Log::contains(c.logged)) << c.name;
        // The malformed text has a 3 at this path, so getting 10.0 also shows that nothing is
        // taken from a half-read document.
        EXPECT_EQ(s.getDouble("web.timeoutSeconds", 10.0), 10.0) << c.name;
        EXPECT_EQ(s.getString("links.socialPage", "def"), "def") << c.name;
        EXPECT_TRUE(s.getStringList("connectivity.probeAddresses").empty()) << c.name;
    }
}

TEST_F(SettingsTest, GettersByPathWithDefaultsForWrongTypes) {
    plat::Settings s(ordered_json::parse(R"({
        "a": {"b": {"text": "x", "n": 7, "d": 2.5, "flag": true, "list": ["p", 3, "q"]}},
        "dotted": "top"
    })"));
    EXPECT_EQ(s.getString("a.b.text"), "x");
    EXPECT_EQ(s.getInt("a.b.n"), 7);
    EXPECT_EQ(s.getDouble("a.b.n"), 7.0); // a whole number reads as a double too
    EXPECT_EQ(s.getDouble("a.b.d"), 2.5);
    EXPECT_TRUE(s.getBool("a.b.flag"));
    EXPECT_EQ(s.getString("dotted"), "top");
    EXPECT_TRUE(s.has("a.b"));
    EXPECT_FALSE(s.has("a.c"));

    plat::Log::clearRecent();
    // Only the 3 is left out; the strings around it stay, in their order.
    EXPECT_EQ(s.getStringList("a.b.list"), (std::vector<std::string>{"p", "q"}));
    EXPECT_TRUE(plat::Log::contains("not a string"));

    struct Wrong {
        // Just a label for the failure message; the path that is really read stands in the lambda.
        const char* path;
        std::function<bool()> givesDefault;
    };
    for (const Wrong& w : {
             Wrong{"a.b.text as int", [&] { return s.getInt("a.b.text", -1) == -1; }},
             Wrong{"a.b.d as int", [&] { return s.getInt("a.b.d", -1) == -1; }},
             Wrong{"a.b.n as string", [&] { return s.getString("a.b.n", "def") == "def"; }},
             Wrong{"a.b.n as bool", [&] { return s.getBool("a.b.n", false) == false; }},
             Wrong{"a.b as string", [&] { return s.getString("a.b", "def") == "def"; }},
             Wrong{"a.b.text as list", [&] { return s.getStringList("a.b.text").empty(); }},
         }) {
        // Cleared for each case, so every wrong type has to produce a line of its own.
        plat::Log::clearRecent();
        EXPECT_TRUE(w.givesDefault()) << w.path;
        EXPECT_TRUE(plat::Log::contains("is not")) << w.path;
    }
    // Paths that lead through a value or nowhere give the default quietly.
    plat::Log::clearRecent();
    EXPECT_EQ(s.getString("a.b.text.deeper", "def"), "def");
    EXPECT_EQ(s.getInt("nothing.here", 5), 5);
    EXPECT_EQ(s.getString("", "def"), "def");
    EXPECT_TRUE(plat::Log::recent().empty());
}

TEST_F(SettingsTest, OverridesMakeTheirPathAndWin) {
    auto s = plat::Settings::load(GAME_ASSETS_DIR);
    // Replaces the 10.0 that the first test expects in the file.
    s.setOverride("web.timeoutSeconds", 0.25);
    s.setOverride("assetStore.downloads.Forest.bytes", 1024);
    s.setOverride("links.socialPage.nested", "x"); // replaces a string by an object on the way
    EXPECT_EQ(s.getDouble("web.timeoutSeconds"), 0.25);
    EXPECT_EQ(s.getInt("assetStore.downloads.Forest.bytes"), 1024);
    EXPECT_EQ(s.getString("links.socialPage.nested"), "x");
    // Turning socialPage into an object must not disturb the entries beside it.
    EXPECT_EQ(s.getString("links.storePage").rfind("https://", 0), 0u); // neighbours kept
}

} // namespace
