/*
 * Checks which addresses the URL openers accept and how the system opener runs its helper program.
 * One table of bad addresses goes through both the real opener and the recording one, so the two
 * are held to the same rule. The real opener is given a harmless command or a generated script
 * instead of a browser, and the outcome is read back from the recent log lines and from files that
 * the script writes. The log is reached through static functions and shared between tests, so a
 * test clears it before the call whose lines it counts.
 */
#include "platform/log/Log.h"
#include "platform/net/RecordingUrlOpener.h"
#include "platform/net/SystemUrlOpener.h"
#include "platform/net/WebUrl.h"
#include "support/Harness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Besides wrong schemes, the table holds the empty string, a word that a helper would read as an
// option, schemes with no host after them, and a space or a line break inside an address that
// would otherwise pass.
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
    // A refusal comes before a process is started, so there is no helper left to wait for.
    EXPECT_EQ(opener.unfinishedCount(), 0u);
}

TEST(UrlOpenerTest, RealOpenerStartsItsHelperWithoutAShell) {
    // `true` stands in for xdg-open: started through PATH, exits at once, no browser.
    plat::SystemUrlOpener opener("true");
    // The & and $( ) would mean something to a shell; here they are plain characters of one
    // argument.
    EXPECT_TRUE(opener.open("https://store.example.com/apps/x?a=1&b=$(reboot)"));

    plat::SystemUrlOpener missing("no-such-helper-program-here");
    plat::Log::clearRecent();
    // A program that is not on the PATH makes open() itself return false, unlike a helper that
    // starts and then fails.
    EXPECT_FALSE(missing.open("https://example.com/"));
    EXPECT_TRUE(plat::Log::contains("could not start"));
}

std::size_t logLinesWith(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& l : plat::Log::recent()) {
        // This counts lines, not occurrences: a line that holds the fragment twice still adds one.
        n += l.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A stand-in for xdg-open on a machine without a browser: it notes where its output goes and the
// argument it got, complains on both streams and fails.
TEST(UrlOpenerTest, AHelperWithoutABrowserIsSilencedAndLoggedInOneLine) {
    test::TempDir dir;
    const auto helper = dir.path() / "no-browser";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before it is run. In the script, $$ is the shell's own process id, so readlink shows
    // where its descriptors 1 and 2 lead.
    std::ofstream(helper) << "#!/bin/sh\n"
                          << "out=$(readlink /proc/$$/fd/1); err=$(readlink /proc/$$/fd/2)\n"
                          << "printf '%s\\n%s\\n' \"$out\" \"$err\" > '" << (dir.path() / "fds").string()
                          << "'\n"
                          << "printf '%s' \"$1\" > '" << (dir.path() / "arg").string() << "'\n"
                          << "echo 'xdg-open: no method available' ; echo 'no browser' >&2\n"
                          << "exit 3\n";
    // A newly written file has no execute permission, and without it the helper could not be
    // started.
    std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    const std::string url = "https://store.example.com/apps/x?a=1&b=$(reboot)";

    plat::Log::clearRecent();
    plat::SystemUrlOpener opener(helper.string());
    ASSERT_TRUE(opener.open(url));
    // open() returns once the helper has started, so the files and the log line can be relied on
    // only after this wait.
    opener.waitForHelpers();
    EXPECT_EQ(opener.unfinishedCount(), 0u);
    EXPECT_EQ(readFile(dir.path() / "fds"), "/dev/null\n/dev/null\n");
    EXPECT_EQ(readFile(dir.path() / "arg"), url); // one argument, never through a shell
    // A total of one also proves that neither of the script's two complaints reached the log.
    EXPECT_EQ(plat::Log::recent().size(), 1u);
    EXPECT_EQ(logLinesWith("could not open " + url + " (exit status 3)"), 1u);
}

TEST(UrlOpenerTest, AHelperThatSucceedsIsLoggedOnceAsOpened) {
    plat::Log::clearRecent();
    plat::SystemUrlOpener opener("true");
    ASSERT_TRUE(opener.open("https://example.com/"));
    opener.waitForHelpers();
    opener.waitForHelpers(); // nothing left to log
    EXPECT_EQ(plat::Log::recent().size(), 1u);
    EXPECT_EQ(logLinesWith("opened https://example.com/"), 1u);
}

TEST(UrlOpenerTest, RecorderKeepsWhatWouldHaveOpenedAndRefusesTheSame) {
    plat::RecordingUrlOpener opener;
    EXPECT_TRUE(opener.open("https://social.example.com/page"));
    EXPECT_TRUE(opener.open("http://store.example.org/app"));
    for (const char* url : kRefused) {
        EXPECT_FALSE(opener.open(url)) << url;
    }
    // Accepted addresses are kept in call order, and the refused ones leave no entry.
    EXPECT_EQ(opener.opened(),
              (std::vector<std::string>{"https://social.example.com/page", "http://store.example.org/app"}));
}

TEST(UrlOpenerTest, WebUrlCheck) {
    EXPECT_TRUE(plat::isWebUrl("https://example.com"));
    EXPECT_TRUE(plat::isWebUrl("Http://example.com/a?b#c"));
    // A query directly after the slashes leaves the host empty.
    EXPECT_FALSE(plat::isWebUrl("https://?q"));
    EXPECT_FALSE(plat::isWebUrl("httpx://example.com"));
    // The explicit length keeps the zero byte inside the view: 9 characters up to the a, then the
    // zero and the b, make 11. Without it the view would end at the a and the address would pass.
    EXPECT_FALSE(plat::isWebUrl(std::string_view("https://a\0b", 11)));
}

} // namespace
