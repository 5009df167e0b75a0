#include "platform/sdk/ServiceJournal.h"

#include "platform/log/Log.h"
#include "support/Harness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

class ServiceJournalTest : public ::testing::Test {
protected:
    void SetUp() override { plat::Log::clearRecent(); }
    static std::size_t logLinesWith(const std::string& fragment) {
        std::size_t n = 0;
        for (const auto& line : plat::Log::recent()) {
            n += line.find(fragment) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    test::TempDir dir;
};

// A full disk (/dev/full refuses every write) and a folder where the file should be: each call is
// lost, and the log says so once for the journal, not once a call.
TEST_F(ServiceJournalTest, AWriteThatFailsIsLoggedOnceForTheJournal) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"FullDisk", [](const fs::path& file) { fs::create_symlink("/dev/full", file); }},
        {"FolderInTheWay", [](const fs::path& file) { fs::create_directory(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Log::clearRecent();
        const plat::ServiceJournal journal(dir.path(), c.name);
        c.make(journal.file());
        for (int i = 0; i < 16; ++i) {
            journal.append({{"call", "logEvent"}, {"n", i}});
        }
        EXPECT_EQ(logLinesWith("could not write to " + journal.file().string()), 1u);
    }
}

// A kill in the middle of a line leaves it cut off: the next run's first entry starts a line of its
// own, so it reads back whole and only the cut line is left out.
TEST_F(ServiceJournalTest, ACutOffLastLineStaysApartFromTheNextEntry) {
    const plat::ServiceJournal journal(dir.path(), "analytics");
    journal.append({{"call", "first"}});
    std::ofstream(journal.file(), std::ios::app) << R"({"call":"cut o)";

    const plat::ServiceJournal nextRun(dir.path(), "analytics");
    nextRun.append({{"call", "second"}});
    nextRun.append({{"call", "third"}});
    const auto lines = plat::ServiceJournal::read(journal.file());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "first");
    EXPECT_EQ(lines[1]["call"], "second");
    EXPECT_EQ(lines[2]["call"], "third");
    EXPECT_EQ(logLinesWith("malformed line"), 1u);
}

// Past its bound a journal drops its older half, from a line start: it stays under the bound for
// ever, and what is left reads back whole, newest last.
TEST_F(ServiceJournalTest, AJournalPastItsBoundDropsItsOlderHalf) {
    constexpr std::size_t kBound = 4096;
    const plat::ServiceJournal journal(dir.path(), "metrics", kBound);
    const std::string padding(40, 'x');
    constexpr int kCalls = 1000;
    for (int i = 0; i < kCalls; ++i) {
        journal.append({{"call", "reportEvent"}, {"n", i}, {"pad", padding}});
        ASSERT_LE(fs::file_size(journal.file()), kBound) << i;
    }
    const auto lines = plat::ServiceJournal::read(journal.file());
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines.back()["n"], kCalls - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["n"].get<int>(), lines[i - 1]["n"].get<int>() + 1);
    }
    EXPECT_EQ(logLinesWith("malformed line"), 0u);
    EXPECT_EQ(contents(journal.file()).back(), '\n');
    EXPECT_FALSE(fs::exists(journal.file().string() + ".trim"));
}

TEST_F(ServiceJournalTest, WithoutADataFolderNothingIsWrittenOrLogged) {
    const plat::ServiceJournal journal({}, "ads");
    journal.append({{"call", "initialize"}});
    EXPECT_TRUE(journal.file().empty());
    EXPECT_EQ(logLinesWith("could not write"), 0u);
}

} // namespace
