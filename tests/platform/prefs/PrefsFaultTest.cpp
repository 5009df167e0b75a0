/*
 * Breaks access to a saved store in one way at a time and checks that Prefs goes on in memory,
 * says so in one log line and leaves the file as it was. The fixture saves two values first; a
 * test then sets up its fault, opens or writes the store, lifts the fault and calls
 * expectUntouched(), which needs the store to be writable again. Faults that need another user or
 * a limit on the whole process run in a forked child, which sends its findings back as text. The
 * last tests cover an empty folder path and folder names that look like URIs.
 */
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "support/FilesCannotBeOpened.h"
#include "support/Harness.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A store that another program holds, that the folder or the file keeps from being written, or that
// fills the disk is never moved aside and never loses a value the run has read or set.

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A second program's connection to the store.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& file) {
        // Without the create flag a missing store is an error here, rather than a new empty file
        // that would hide it.
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    // Closing ends an open transaction and drops its locks, so destroying the object is what
    // releases the store.
    ~OtherConnection() { sqlite3_close_v2(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    void exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

private:
    sqlite3* db_ = nullptr;
};

int countLines(std::string_view fragment) {
    int n = 0;
    for (const auto& line : plat::Log::recent()) {
        // Adds 1 for a line that contains the fragment, however often it occurs there, since the
        // comparison yields 0 or 1.
        n += line.find(fragment) != std::string::npos;
    }
    return n;
}

constexpr const char* kNotKept = "changes will not be saved";

class PrefsFaultTest : public ::testing::Test {
protected:
    // The inner block closes the store before a test locks it or changes its mode, and the log is
    // cleared last so that the line counts start from zero.
    void SetUp() override {
        {
            plat::Prefs p(folder());
            p.setInt("progress", 7);
            p.setString("name", "sheriff");
        }
        plat::Log::clearRecent();
    }
    fs::path folder() const { return dir.path() / "data"; }
    fs::path file() const { return folder() / plat::Prefs::kFileName; }
    static plat::Prefs::Options briefWait() { return {20ms}; }

    // The store was left as it was: it opens again with its values and nothing was moved aside.
    void expectUntouched() {
        EXPECT_FALSE(fs::exists(folder() / "prefs.db.corrupt-1"));
        plat::Log::clearRecent();
        plat::Prefs again(folder());
        EXPECT_TRUE(again.persistent());
        EXPECT_EQ(again.getInt("progress"), 7);
        EXPECT_EQ(again.getString("name"), "sheriff");
        // The tests set this key while the store is out of reach, so finding it here would mean
        // that a change held in memory had got into the file.
        EXPECT_FALSE(again.hasKey("during"));
    }
    test::TempDir dir;
};

// One way to keep the store from being used. take returns a shared_ptr<void>, which still
// remembers how to destroy the real object, so resetting it releases any kind of hold.
struct Hold {
    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& file)> take;
    bool valuesReadable;
};
// GoogleTest finds this by argument type and prints the name in place of the object's raw bytes.
void PrintTo(const Hold& h, std::ostream* os) {
    *os << h.name;
}

class PrefsHeldTest : public PrefsFaultTest, public ::testing::WithParamInterface<Hold> {};

TEST_P(PrefsHeldTest, HeldStoreIsLeftInPlaceAndTheRunGoesOnInMemory) {
    auto hold = GetParam().take(file());
    {
        plat::Prefs p(folder(), plat::Prefs::kFileName, briefWait());
        // The hold goes as soon as the constructor returns, so the checks below show that a store
        // found held at opening stays non-persistent even after it is free again.
        hold.reset();
        EXPECT_FALSE(p.persistent());
        EXPECT_FALSE(plat::Log::contains("moved aside"));
        EXPECT_EQ(countLines(kNotKept), 1);
        if (GetParam().valuesReadable) {
            EXPECT_EQ(p.getInt("progress"), 7);
            EXPECT_EQ(p.getString("name"), "sheriff");
        }
        p.setInt("during", 1);
        EXPECT_EQ(p.getInt("during"), 1);
        // Still one line after a change: the warning belongs to the store, not to each value that
        // is set.
        EXPECT_EQ(countLines(kNotKept), 1);
    }
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Holds, PrefsHeldTest,
                         ::testing::Values(Hold{"ExclusiveLock",
                                                [](const fs::path& file) {
                                                    auto other = std::make_shared<OtherConnection>(file);
                                                    // In WAL mode BEGIN EXCLUSIVE alone still lets other
                                                    // connections read. The exclusive locking mode, set
                                                    // before the transaction, shuts them out too.
                                                    other->exec("PRAGMA locking_mode=EXCLUSIVE");
                                                    other->exec("BEGIN EXCLUSIVE");
                                                    return std::shared_ptr<void>(other);
                                                },
                                                true},
                                           Hold{"ReadTransactionOnARollbackJournal",
                                                [](const fs::path& file) {
                                                    auto other = std::make_shared<OtherConnection>(file);
                                                    other->exec("PRAGMA journal_mode=DELETE");
                                                    // A plain BEGIN takes no lock; the SELECT after it
                                                    // takes the shared one, and the open transaction
                                                    // keeps it. With a rollback journal others can then
                                                    // read but not commit a write.
                                                    other->exec("BEGIN");
                                                    other->exec("SELECT count(*) FROM prefs");
                                                    return std::shared_ptr<void>(other);
                                                },
                                                true},
                                           Hold{"CannotBeOpened",
                                                [](const fs::path&) {
                                                    return std::shared_ptr<void>(
                                                        std::make_shared<test::FilesCannotBeOpened>());
                                                },
                                                true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs check in a child process, as another user when the test runs as root (who may write
// anything), and gives back what it found wrong.
std::string inChildAs(uid_t user, const std::function<std::string()>& check) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        plat::Log::setEchoToStderr(false);
        std::string found;
        // The group has to change first, because once the process has stopped being root it may no
        // longer set it.
        if (getuid() != user && (setgid(user) != 0 || setuid(user) != 0)) {
            found = "could not become user " + std::to_string(user);
        } else {
            found = check();
        }
        const bool sent = write(fds[1], found.data(), found.size()) == static_cast<ssize_t>(found.size());
        // _exit leaves without running the exit handlers or flushing the buffers copied from the
        // parent, and keeps the child from going on with the rest of the tests.
        _exit(sent ? 0 : 1);
    }
    // While the parent holds a writing end, read would never report the end of the data and the
    // loop below would not finish.
    close(fds[1]);
    std::string found;
    char buf[256];
    // Reads to the end before waiting: a child blocked on a full pipe could not exit, and waitpid
    // would wait for it forever.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
        found.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash or a short write is added to the text, so an empty result means that the child ran
    // to its end and found nothing wrong.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        found += " (the child did not finish)";
    }
    return found;
}

uid_t player() {
    return getuid() == 0 ? 65534 : getuid(); // nobody, when run as root
}

// With mode 0555 on the folder SQLite can't create its journal beside a file that is itself
// writable. With 0444 on the file it is the other way round.
struct ReadOnlyCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
};
void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

class PrefsReadOnlyTest : public PrefsFaultTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(PrefsReadOnlyTest, SavedValuesAreReadAndChangesKeptInMemory) {
    const auto& c = GetParam();
    ASSERT_EQ(chown(folder().c_str(), player(), player()), 0);
    ASSERT_EQ(chown(file().c_str(), player(), player()), 0);
    // Lets the other user pass through the test's own folder to reach the store.
    fs::permissions(dir.path(), fs::perms(0755));
    fs::permissions(file(), fs::perms(c.fileMode));
    fs::permissions(folder(), fs::perms(c.folderMode));
    const std::string found = inChildAs(player(), [this] {
        std::string wrong;
        plat::Prefs p(folder(), plat::Prefs::kFileName, briefWait());
        // Failures are gathered as text because an EXPECT that fails in the child would not be
        // seen by the parent. Each adds its words and "; ", so one run can report several.
        const auto expect = [&wrong](bool ok, const char* what) {
            wrong += ok ? "" : std::string(what) + "; ";
        };
        expect(!p.persistent(), "reports itself persistent");
        expect(p.getInt("progress") == 7 && p.getString("name") == "sheriff", "saved values not read");
        expect(countLines(kNotKept) == 1, "no single log line");
        expect(!plat::Log::contains("moved aside"), "moved aside");
        p.setInt("during", 1);
        expect(p.getInt("during") == 1, "a change is not kept in memory");
        return wrong;
    });
    // The modes go back before expectUntouched(), which requires a store that can be written.
    fs::permissions(folder(), fs::perms(0755));
    fs::permissions(file(), fs::perms(0644));
    EXPECT_EQ(found, "");
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Modes, PrefsReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFolder", 0555, 0644},
                                           ReadOnlyCase{"ReadOnlyFile", 0755, 0444}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFaultTest, WriteThatFailsIsKeptInMemoryTurnsTheStoreNonPersistentAndLogsOnce) {
    const std::string big(256 * 1024, 'x');
    const std::string found = inChildAs(getuid(), [&] {
        std::string wrong;
        const auto expect = [&wrong](bool ok, const char* what) {
            wrong += ok ? "" : std::string(what) + "; ";
        };
        // Opened after the fork, since an SQLite connection must not be carried from one process
        // into another.
        plat::Prefs p(folder());
        expect(p.persistent(), "not persistent at first");
        // A full disk: no file may grow past a few pages.
        signal(SIGXFSZ, SIG_IGN);
        // The value is 256 KiB against a limit of 64 KiB, so it can't fit. The limit holds for the
        // whole process and ends with the child.
        const rlimit small{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        p.setString("during", big);
        expect(p.getString("during") == big, "the failed write is not kept in memory");
        expect(!p.persistent(), "still reports itself persistent");
        expect(p.getInt("progress") == 7, "an older value was lost");
        // These changes stay in the child's memory: expectUntouched() later still finds 7 and the
        // name in the file.
        p.setInt("progress", 8);
        p.deleteKey("name");
        expect(p.getInt("progress") == 8 && !p.hasKey("name"), "later changes are not kept in memory");
        expect(countLines(kNotKept) == 1, "not logged exactly once");
        return wrong;
    });
    EXPECT_EQ(found, "");
    expectUntouched();
}

TEST_F(PrefsFaultTest, NoFolderKeepsTheStoreInMemory) {
    // Braces are needed, as with parentheses this line would declare a function named p.
    plat::Prefs p{fs::path()};
    EXPECT_FALSE(p.persistent());
    EXPECT_EQ(countLines(kNotKept), 1);
    p.setInt("a", 2);
    EXPECT_EQ(p.getInt("a"), 2);
}

// Changes the working folder for one test and puts it back.
class ScopedCwd {
public:
    // old_ is set before the body changes the folder, so it holds the one to go back to.
    explicit ScopedCwd(const fs::path& to) : old_(fs::current_path()) { fs::current_path(to); }
    ~ScopedCwd() { fs::current_path(old_); }
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;

private:
    fs::path old_;
};

TEST_F(PrefsFaultTest, FolderNamedLikeAUriIsAPath) {
    ScopedCwd cwd(dir.path());
    // Read as SQLite URIs these would ask for a store in memory, an unknown VFS or a folder at the
    // root. As paths they are all relative, the last being "saves" inside a folder named "file:".
    for (const char* name : {"file:saves", "file:saves?mode=memory", "file:saves?vfs=none", "file:/saves"}) {
        {
            plat::Prefs p(name);
            EXPECT_TRUE(p.persistent()) << name;
            EXPECT_TRUE(p.file().is_absolute()) << name;
            p.setInt("progress", 3);
        }
        // A store in memory would pass the checks above but leave no file here.
        EXPECT_TRUE(fs::is_regular_file(dir.path() / name / plat::Prefs::kFileName)) << name;
        plat::Prefs again(name);
        EXPECT_EQ(again.getInt("progress"), 3) << name;
    }
}

} // namespace
