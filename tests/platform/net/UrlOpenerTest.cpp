#include "platform/log/Log.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/SystemUrlOpener.h"
#include "platform/net/WebUrl.h"

#include <gtest/gtest.h>

namespace {

const char* const kRefused[] = {"file:///etc/passwd",
                                "mailto:someone@example.com",
                                "javascript:alert(1)",
                                "",
                                "--help",
                                "ftp://example.com/",
                                "https://",
                                "http://host/with space",
                                "https://example.com/\nrm -rf"};

TEST(UrlOpenerTest, RealOpenerRefusesAnythingButWebLinksWithALogLine) {
    // "false" would fail loudly if it were ever started.
    plat::SystemUrlOpener opener("false");
    for (const char* url : kRefused) {
        plat::Log::clearRecent();
        EXPECT_FALSE(opener.open(url)) << url;
        EXPECT_TRUE(plat::Log::contains("refused to open")) << url;
    }
    EXPECT_EQ(opener.unfinishedCount(), 0u);
}

TEST(UrlOpenerTest, RealOpenerStartsItsHelperWithoutAShell) {
    // `true` stands in for xdg-open: started through PATH, exits at once, no browser.
    plat::SystemUrlOpener opener("true");
    EXPECT_TRUE(opener.open("https://store.example.com/apps/x?a=1&b=$(reboot)"));

    plat::SystemUrlOpener missing("no-such-helper-program-here");
    plat::Log::clearRecent();
    EXPECT_FALSE(missing.open("https://example.com/"));
    EXPECT_TRUE(plat::Log::contains("could not start"));
}

TEST(UrlOpenerTest, RecorderKeepsWhatWouldHaveOpenedAndRefusesTheSame) {
    plat::RecordingUrlOpener opener;
    EXPECT_TRUE(opener.open("https://social.example.com/page"));
    EXPECT_TRUE(opener.open("http://store.example.org/app"));
    for (const char* url : kRefused) {
        EXPECT_FALSE(opener.open(url)) << url;
    }
    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{"https://social.example.com/page", "http://store.example.org/app"}));
}

TEST(UrlOpenerTest, WebUrlCheck) {
    EXPECT_TRUE(plat::isWebUrl("https://example.com"));
    EXPECT_TRUE(plat::isWebUrl("Http://example.com/a?b#c"));
    EXPECT_FALSE(plat::isWebUrl("https://?q"));
    EXPECT_FALSE(plat::isWebUrl("httpx://example.com"));
    EXPECT_FALSE(plat::isWebUrl(std::string_view("https://a\0b", 11)));
}

} // namespace
