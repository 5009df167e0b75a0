/*
 * Checks that the crash reporter keeps its custom keys in order and writes them to a file when a
 * fatal signal arrives. The crash itself happens in a forked child, while the parent waits for it
 * and then reads the file from a temporary folder they share. A last test compares the signal
 * handler before, during and after a reporter's life.
 */
#include "platform/sdk/CrashReporter.h"

#include "platform/log/Log.h"
#include "support/Harness.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Calling rfind with position 0 looks at the start alone, so it works as a prefix test. Directory
// order is unspecified, so callers should rely on the count or on a single file.
std::vector<fs::path> crashFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const auto name = e.path().filename().string();
        if (name.rfind("crash-", 0) == 0 && e.path().extension() == ".txt") {
            out.push_back(e.path());
        }
    }
    return out;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CrashReporterTest, KeysAreKeptUpdatedInPlaceAndLogged) {
    test::TempDir dir;
    plat::CrashReporter reporter(dir.path());
    plat::Log::clearRecent();
    reporter.setCustomKey("location", "PoliceRoom");
    reporter.setCustomKey("scene", "MainScene");
    // Setting a key again changes its value but not its place, so "location" still comes first in
    // the report. The line break in the next value turns into a space, which keeps one line per
    // key.
    reporter.setCustomKey("location", "Forest");
    reporter.setCustomKey("note", "two\nlines");
    EXPECT_TRUE(plat::Log::contains("custom key location = PoliceRoom"));
    EXPECT_TRUE(plat::Log::contains("custom key location = Forest"));
    EXPECT_EQ(reporter.customKey("location"), "Forest");
    EXPECT_EQ(reporter.customKey("missing"), std::nullopt);
    ASSERT_EQ(reporter.customKeys().size(), 3u);
    EXPECT_EQ(reporter.customKeys()[1].first, "scene");
    EXPECT_EQ(reporter.reportText(), "location = Forest\nscene = MainScene\nnote = two lines\n");
    EXPECT_TRUE(crashFiles(dir.path()).empty());
}

struct FatalCase {
    const char* name;
    int signal;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*crash)();
};
void PrintTo(const FatalCase& c, std::ostream* os) {
    *os << c.name;
}

class CrashFileTest : public ::testing::TestWithParam<FatalCase> {};

TEST_P(CrashFileTest, FatalSignalLeavesAFileWithTheKeys) {
    test::TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Keeps the deliberate crash from leaving a core file behind.
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        plat::Log::setEchoToStderr(false);
        plat::CrashReporter reporter(dir.path());
        reporter.setCustomKey("location", "PoliceRoom");
        reporter.setCustomKey("locale", "ar");
        reporter.setCustomKey("location", "Forest");
        GetParam().crash();
        // Leaves the child at once if the crash returns, so it cannot run on through the remaining
        // tests; the parent then fails on the exit status.
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child has to die from the signal itself, so a reporter that wrote its file and then
    // exited normally would fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    const auto files = crashFiles(dir.path());
    ASSERT_EQ(files.size(), 1u);
    const std::string text = readAll(files[0]);
    EXPECT_EQ(text, std::string("fatal signal ") + GetParam().name + "\nlocation = Forest\nlocale = ar\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashFileTest,
                         ::testing::Values(FatalCase{"SIGSEGV", SIGSEGV, [] { raise(SIGSEGV); }},
                                           FatalCase{"SIGABRT", SIGABRT, [] { std::abort(); }},
                                           FatalCase{"SIGFPE", SIGFPE, [] { raise(SIGFPE); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrashReporterTest, DestroyingTheReporterGivesTheHandlersBack) {
    struct sigaction before {};
    // With a null new action, sigaction just reads the current handler and changes nothing.
    sigaction(SIGSEGV, nullptr, &before);
    {
        test::TempDir dir;
        plat::CrashReporter reporter(dir.path());
        struct sigaction during {};
        sigaction(SIGSEGV, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
