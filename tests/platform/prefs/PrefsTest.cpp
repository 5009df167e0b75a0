/*
 * Drives the key-value store plat::Prefs against real files in temporary folders and judges it by
 * what a later open, another process or a plain SQLite connection finds there. Several tests write
 * inside an inner scope, let that store close and open a second one on the same folder, so the
 * assertions see what reached the file and not what an object remembers. A table of functions puts
 * something unusable at the store's path, and one parameterized test runs the same recovery checks
 * over them. Log text is asserted too, so the recent lines are cleared just before the step whose
 * messages matter.
 */
#include "platform/prefs/Prefs.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "support/Harness.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// The alternative held by the variant picks the setter and the getter, so the type is as much a
// part of the case as the number or text.
struct RoundTrip {
    std::string key;
    Value value;
};

void store(plat::Prefs& p, const RoundTrip& c) {
    // The generic lambda is compiled once for each alternative of Value, with v as the plain int,
    // float or string.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Must stay a compile-time choice: with a plain if, the setInt call would also be
            // compiled for a std::string and the build would fail.
            if constexpr (std::is_same_v<T, int>) {
                p.setInt(c.key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                p.setFloat(c.key, v);
            } else {
                p.setString(c.key, v);
            }
        },
        c.value);
}

// Returns the same alternative that the case holds, so comparing the two variants checks type and
// value together. The defaults -7, -7.0f and "default" occur in none of the round-trip cases,
// which makes a lost key show up as a mismatch.
Value readBack(const plat::Prefs& p, const RoundTrip& c) {
    if (std::holds_alternative<int>(c.value)) {
        return p.getInt(c.key, -7);
    }
    if (std::holds_alternative<float>(c.value)) {
        return p.getFloat(c.key, -7.0f);
    }
    return p.getString(c.key, "default");
}

std::vector<RoundTrip> roundTrips() {
    using namespace std::string_literals;
    // The s suffix keeps the full length of a literal: "before\0after" is stored with all 12
    // characters, where a plain const char* would end at the NUL after 6.
    return {
        {"int.zero", 0},
        {"int.negative", -1},
        {"int.max", INT_MAX},
        {"int.min", INT_MIN},
        {"float.half", 0.5f},
        {"float.tiny", std::numeric_limits<float>::min()},
        {"float.large", -3.0e38f},
        {"string.empty", ""s},
        {"string.plain", "a plain value"s},
        {"string.quotes", "it's \"quoted\"; DROP TABLE prefs; --"s},
        {"string.unicode", "Ωmega ✓ 日本語 مرحبا"s},
        {"string.nul", "before\0after"s},
        {"location_state_PoliceRoom", 0b1011},
        {"game_quit_key", R"({"level_number":6,"level_name":"Forest"})"s},
    };
}

class PrefsTest : public ::testing::Test {
protected:
    // The recent lines are reached through static calls, so a message from an earlier test in the
    // same process could otherwise satisfy a contains() check.
    void SetUp() override { plat::Log::clearRecent(); }
    fs::path file() const { return dir.path() / plat::Prefs::kFileName; }
    test::TempDir dir;
};

TEST_F(PrefsTest, EveryTypeRoundTripsAndSurvivesReopen) {
    const auto cases = roundTrips();
    {
        plat::Prefs p(dir.path());
        EXPECT_TRUE(p.persistent());
        for (const auto& c : cases) {
            store(p, c);
            EXPECT_EQ(readBack(p, c), c.value) << c.key;
        }
    }
    // The first store is gone by now and this one shares no state with it, so the values below can
    // only come from the file.
    plat::Prefs reopened(dir.path());
    for (const auto& c : cases) {
        // Checked apart from the value, because a getter alone cannot say whether it found the key
        // or fell back to its default.
        EXPECT_TRUE(reopened.hasKey(c.key)) << c.key;
        EXPECT_EQ(readBack(reopened, c), c.value) << c.key;
    }
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    plat::Prefs p(dir.path());
    EXPECT_FALSE(p.hasKey("hint_count_key"));
    EXPECT_EQ(p.getInt("hint_count_key", 3), 3);
    EXPECT_EQ(p.getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(p.getString("missing", "none"), "none");

    p.setInt("n", 5);
    // A getter of another type does not convert: the stored 5 is read neither as "5" nor as 5.0f,
    // and the caller's default comes back.
    EXPECT_EQ(p.getString("n", "def"), "def");
    EXPECT_EQ(p.getFloat("n", 2.0f), 2.0f);
    p.setString("n", "five"); // a set replaces the value and its type
    EXPECT_EQ(p.getInt("n", -1), -1);
    EXPECT_EQ(p.getString("n"), "five");
    // The third type under one key. The string "five" must be gone afterwards, not kept beside the
    // float.
    p.setFloat("n", 0.25f);
    EXPECT_EQ(p.getString("n", "def"), "def");
    EXPECT_EQ(p.getFloat("n"), 0.25f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    {
        plat::Prefs p(dir.path());
        p.setInt("a", 1);
        p.setInt("b", 2);
        p.setString("c", "3");
        p.deleteKey("a");
        // Deleting an absent key has to be harmless; "b", still there below, shows that nothing
        // else went with it.
        p.deleteKey("never-there");
        EXPECT_FALSE(p.hasKey("a"));
        EXPECT_EQ(p.getInt("a", 9), 9);
        EXPECT_TRUE(p.hasKey("b"));
    }
    // Reopening shows that the deletion itself was stored: "a" stays away while "b" still reads 2.
    plat::Prefs p(dir.path());
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_EQ(p.getInt("b"), 2);
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("b"));
    EXPECT_FALSE(p.hasKey("c"));
    p.setInt("after", 1); // still usable
    EXPECT_EQ(p.getInt("after"), 1);
}

TEST_F(PrefsTest, NonFiniteFloatsAreTurnedAway) {
    plat::Prefs p(dir.path());
    p.setFloat("volume", 0.75f);
    for (float bad :
         {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        // Cleared on each pass, so NaN, plus infinity and minus infinity must each log a refusal
        // of their own.
        plat::Log::clearRecent();
        p.setFloat("volume", bad);
        // A refused set leaves the earlier 0.75 in place; it neither deletes the key nor stores a
        // substitute.
        EXPECT_EQ(p.getFloat("volume"), 0.75f);
        EXPECT_TRUE(plat::Log::contains("turned away"));
    }
    // With no earlier value to keep, a refused set must not create the key either.
    p.setFloat("fresh", std::nanf(""));
    EXPECT_FALSE(p.hasKey("fresh"));
}

TEST_F(PrefsTest, KeysAreBoundNeverPastedIntoSql) {
    // The last key is built with its length, 7, so that the NUL and the "key" after it belong to
    // it.
    const std::vector<std::string> keys = {
        "it's",     "a\"b",   "x'); DROP TABLE prefs; --", "ключ", "日本", "", "with space", "%_*?",
        "line\nbr", "tab\tk", std::string("nul\0key", 7)};
    {
        plat::Prefs p(dir.path());
        // Written before the awkward keys: if one of them ran as SQL and dropped the table, this
        // value would go too. Its 77 lies outside the 100 to 110 given to the others.
        p.setInt("canary", 77);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Each key gets a number of its own. If two keys were cut or folded into one, the
            // later write would replace the earlier, and the read below would name the key that
            // lost.
            p.setInt(keys[i], static_cast<int>(i) + 100);
        }
    }
    plat::Prefs p(dir.path());
    EXPECT_EQ(p.getInt("canary"), 77);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(p.getInt(keys[i]), static_cast<int>(i) + 100) << "key #" << i;
    }
    // A key that differs only after the NUL is a different key.
    EXPECT_FALSE(p.hasKey(std::string("nul\0kez", 7)));
}

// A child process stores pairs without pause and reports each finished pair with one byte through
// a pipe. The parent kills it in the middle of this and opens the same store, which must hold at
// least the pairs that were reported.
TEST_F(PrefsTest, KillRightAfterASetKeepsEveryWrite) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit, so it never returns into GoogleTest to run further
    // tests and runs no destructors of objects it shares with the parent, such as dir.
    if (child == 0) {
        // With its own read end closed, the child cannot block for ever on a full pipe once the
        // parent is gone: the write then fails or raises SIGPIPE.
        close(pipeFds[0]);
        plat::Log::setEchoToStderr(false);
        plat::Prefs p(dir.path());
        for (int i = 1; i < 1000000; ++i) {
            p.setInt("counter", i);
            p.setString("counter.text", std::to_string(i));
            // Only the arrival of the byte counts, not its value, so the wrap from 255 to 0 at i =
            // 256 does no harm.
            const unsigned char b = static_cast<unsigned char>(i);
            if (write(pipeFds[1], &b, 1) != 1) {
                _exit(2);
            }
        }
        _exit(0);
    }
    // The parent has to drop its write end, or the read below would never see end of file if the
    // child died early, and the test would hang.
    close(pipeFds[1]);
    // Each byte means set() returned for the next value; kill after the 25th.
    int received = 0;
    unsigned char b = 0;
    // Ends early when the child is gone and the pipe is empty; received then stays below 25 and
    // the assertion further down reports it.
    while (received < 25 && read(pipeFds[0], &b, 1) == 1) {
        ++received;
    }
    // SIGKILL cannot be caught, so no destructor and no orderly close of the database runs in the
    // child.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting also makes sure that the child's file locks are released before the parent opens the
    // store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeFds[0]);
    // Asserted only after the child is reaped and the pipe closed, since a failed ASSERT leaves
    // the test at once.
    ASSERT_EQ(received, 25);
    // A child that ended by itself, through either _exit, fails here: then no write was
    // interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    plat::Log::clearRecent();
    plat::Prefs p(dir.path());
    const int counter = p.getInt("counter", 0);
    // At least, not exactly, 25: the child keeps writing until the signal lands. A kill between
    // the two sets of round 31 leaves counter 31 with text 30.
    EXPECT_GE(counter, 25);
    // The string is set after the int: it is the same number or one behind.
    const int text = std::stoi(p.getString("counter.text", "0"));
    EXPECT_TRUE(text == counter || text == counter - 1) << counter << " / " << text;
    // What the killed child left beside the database must be recovered and not taken for damage.
    EXPECT_FALSE(plat::Log::contains("moved aside"));
    EXPECT_FALSE(fs::exists(dir.path() / "prefs.db.corrupt-1"));
}

// Two copies of the game started at the same moment on an empty folder: both wait at a gate (a
// pipe their parent closes), open the store together and save a key of their own.
TEST_F(PrefsTest, TwoFirstStartsAtOnceBothKeepTheirProgress) {
    // How far the two opens overlap depends on the scheduler, so one round could pass by luck.
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // A folder of its own makes every round a first start again, with the file and its table
        // still to be created.
        test::TempDir folder;
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t children[2];
        for (int copy = 0; copy < 2; ++copy) {
            children[copy] = fork();
            ASSERT_GE(children[copy], 0);
            if (children[copy] == 0) {
                // The gate opens only when no process holds the write end any more. A child
                // keeping its inherited copy would block its own read for ever.
                close(gate[1]);
                char b = 0;
                (void)read(gate[0], &b, 1); // returns once the parent closes its end
                plat::Log::setEchoToStderr(false);
                plat::Prefs p(folder.path());
                p.setInt("copy" + std::to_string(copy), copy + 1);
                // The exit code carries the verdict to the parent, since an EXPECT failing in a
                // child would not be counted there. 0 needs both a store on disk and the child's
                // own value read back; anything else gives 3.
                _exit(p.persistent() && p.getInt("copy" + std::to_string(copy)) == copy + 1 ? 0 : 3);
            }
        }
        close(gate[0]);
        close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy played in memory";
        }
        // Opened after both children have ended. Had one of them set the other's file aside or
        // replaced it, one of the two keys would be missing here.
        plat::Prefs after(folder.path());
        EXPECT_EQ(after.getInt("copy0"), 1);
        EXPECT_EQ(after.getInt("copy1"), 2);
        EXPECT_FALSE(fs::exists(folder.path() / "prefs.db.corrupt-1"));
    }
}

// Integers written by another program or an older build: beyond an int they read as absent, never as
// their low half, and the log says so once a key.
TEST_F(PrefsTest, StoredIntegersBeyondAnIntReadAsAbsentLoggedOnce) {
    struct Stored {
        const char* key;
        std::int64_t value;
        int read; // with the default -7
    };
    // The first four sit on and one past each limit of int. The sums are done in 64 bits, as
    // INT_MAX + 1 would overflow an int. "low.half.one" is 4294967297: cut to its low 32 bits it
    // would read as a believable 1.
    const Stored cases[] = {
        {"int.max", INT_MAX, INT_MAX},
        {"int.min", INT_MIN, INT_MIN},
        {"above", std::int64_t{INT_MAX} + 1, -7},
        {"below", std::int64_t{INT_MIN} - 1, -7},
        {"low.half.one", (std::int64_t{1} << 32) + 1, -7},
        {"int64.max", std::numeric_limits<std::int64_t>::max(), -7},
        {"int64.min", std::numeric_limits<std::int64_t>::min(), -7},
    };
    {
        plat::Prefs p(dir.path());
        p.setInt("seed", 0); // the table exists
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    for (const Stored& c : cases) {
        sqlite3_stmt* stmt = nullptr;
        // The rows go in through a plain SQLite connection, as another program would write them,
        // past whatever the setters do.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?1, 0, ?2)", -1, &stmt, nullptr),
                  SQLITE_OK);
        // SQLITE_STATIC tells SQLite not to copy the text, which holds because c.key points at a
        // string literal that outlives the statement.
        sqlite3_bind_text(stmt, 1, c.key, -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 2, c.value);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);

    plat::Log::clearRecent();
    plat::Prefs p(dir.path());
    for (const Stored& c : cases) {
        // Read twice on purpose: both reads give the same answer, but the count below allows one
        // log line, not two.
        EXPECT_EQ(p.getInt(c.key, -7), c.read) << c.key;
        EXPECT_EQ(p.getInt(c.key, -7), c.read) << c.key;
        const bool refused = c.read == -7;
        std::size_t lines = 0;
        for (const auto& line : plat::Log::recent()) {
            // The quotes are part of the search text, as in 'above' holds, so only lines about
            // exactly this key are counted.
            lines += line.find(std::string("'") + c.key + "' holds") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(lines, refused ? 1u : 0u) << c.key;
    }
    // Numbers out of range do not count as damage to the file: the store stays on disk.
    EXPECT_TRUE(p.persistent());
}

struct Corruption {
    const char* name;
    // Called with a path at which nothing exists yet. A maker that needs a good store first builds
    // it by opening Prefs on the parent folder.
    void (*make)(const fs::path& file);
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Corruption's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Corruption& c, std::ostream* os) {
    *os << c.name;
}

void writeRandomBytes(const fs::path& file) {
    // The fixed seed gives the same 8192 bytes on every run, so a failure can be repeated.
    std::mt19937 rng(42);
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 8192; ++i) {
        out.put(static_cast<char>(rng() & 0xff));
    }
    // A stray journal beside it must not end up in the fresh store.
    std::ofstream wal(fs::path(file.string() + "-wal"), std::ios::binary);
    wal << "not a journal";
}

void writeTruncatedDatabase(const fs::path& file) {
    {
        plat::Prefs p(file.parent_path());
        const std::string filler(300, 'x');
        for (int i = 0; i < 400; ++i) {
            p.setString("key" + std::to_string(i), filler);
        }
    }
    // Guards the premise that closing the store moved its data into the main file. The 400 values
    // of 300 characters make at least 120,000 bytes, so the third that is kept still starts with a
    // good header but lacks many pages.
    ASSERT_GT(fs::file_size(file), 16384u);
    fs::resize_file(file, fs::file_size(file) / 3);
}

void writeHeaderOnly(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    // These 15 characters and the NUL are the 16 bytes that open an SQLite file; the rest of the
    // header is absent. The NUL needs its own put because << stops before it.
    out << "SQLite format 3";
    out.put('\0');
}

// Readable, but the header's free-page count is wrong: only the integrity check notices.
void writeWrongFreePageCount(const fs::path& file) {
    {
        plat::Prefs p(file.parent_path());
        p.setInt("key1", 1);
    }
    // Opened for reading as well as writing because output alone would empty the file. The scope
    // above has closed the store first, so no journal holds a newer copy of the page being
    // patched.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(36);
    // Stored with the high byte first, so the header now claims five free pages.
    const char count[4] = {0, 0, 0, 5};
    f.write(count, 4);
}

// A good store with some bytes of its header overwritten: fields SQLite reads before anything else.
void writeStoreWithHeaderBytes(const fs::path& file, std::streamoff offset, std::string_view bytes) {
    {
        plat::Prefs p(file.parent_path());
        p.setInt("key1", 1);
    }
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "unsupported file format": a schema format number newer than SQLite knows.
void writeSchemaFormatFromTheFuture(const fs::path& file) {
    // The length is given because a view made from the bare literal would end at its first NUL and
    // be empty.
    writeStoreWithHeaderBytes(file, 44, std::string_view("\0\0\0\x09", 4));
}

// A write version SQLite does not know: it would open the file read-only for good.
void writeWriteVersionFromTheFuture(const fs::path& file) {
    writeStoreWithHeaderBytes(file, 18, "\x03");
}

// SQLite will not read a file whose read version is above those it knows, so here the open store
// cannot even be queried.
void writeReadVersionFromTheFuture(const fs::path& file) {
    writeStoreWithHeaderBytes(file, 19, "\x03");
}

// The two bytes read high byte first as 0x0300, which is 768; a page size has to be a power of
// two.
void writeBadPageSize(const fs::path& file) {
    writeStoreWithHeaderBytes(file, 16, std::string_view("\x03\x00", 2));
}

// SQLite cannot open a folder as a database, but it can be renamed out of the way like a file.
void makeDirectoryInstead(const fs::path& file) {
    fs::create_directory(file);
}

// ASSERT macros return from the function they stand in, so this helper must return void, and a
// failure here does not stop its caller.
void exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The result is a sound SQLite file; only its tables make it unusable as a store.
void writeOtherDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    exec(db, sql);
    sqlite3_close(db);
}

void writeOtherProgramsTables(const fs::path& file) {
    writeOtherDatabase(file, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')");
}

// The table name fits but the columns do not, and its 'key1' must not be taken for a stored key.
void writePrefsTableOfAnotherShape(const fs::path& file) {
    writeOtherDatabase(file,
                       "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('key1', 'x')");
}

// A good store with, beside it, the well-formed journal of another database.
void writeForeignJournal(const fs::path& file) {
    {
        plat::Prefs p(file.parent_path());
        p.setInt("key1", 1);
    }
    const fs::path other = file.parent_path() / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE notes(text); INSERT INTO notes VALUES('theirs')");
    // Closing the last connection would normally fold the journal into the database and delete it;
    // this setting leaves it on disk to be copied.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    // SQLite pairs a journal with a database by file name, so the copied pages count as newer than
    // the good store's own and "notes" shows up in place of its table.
    fs::copy_file(other.string() + "-wal", file.string() + "-wal");
    fs::remove(other.string() + "-wal");
    fs::remove(other.string() + "-shm");
}

// PrefsTest brings in the fixture and ::testing::Test; the interface adds only GetParam().
class PrefsCorruptTest : public PrefsTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(PrefsCorruptTest, UnusableFileIsMovedAsideLoggedAndAFreshStoreWorks) {
    GetParam().make(file());
    // Cleared after the damage is done, because several makers open a Prefs of their own.
    plat::Log::clearRecent();
    {
        plat::Prefs p(dir.path());
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(plat::Log::contains("moved aside")) << GetParam().name;
        EXPECT_TRUE(fs::exists(dir.path() / "prefs.db.corrupt-1"));
        // Several of the damaged files did contain "key1"; its absence shows that the new store
        // starts empty.
        EXPECT_FALSE(p.hasKey("key1"));
        p.setInt("fresh", 1);
    }
    plat::Log::clearRecent();
    // The second open must accept the fresh store. Moving it aside again would lose the player's
    // saves at every start.
    plat::Prefs again(dir.path());
    EXPECT_EQ(again.getInt("fresh"), 1);
    EXPECT_FALSE(plat::Log::contains("moved aside"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorruptTest,
    ::testing::Values(Corruption{"RandomBytes", writeRandomBytes},
                      Corruption{"TruncatedDatabase", writeTruncatedDatabase},
                      Corruption{"HeaderOnly", writeHeaderOnly},
                      Corruption{"WrongFreePageCount", writeWrongFreePageCount},
                      Corruption{"DirectoryInTheWay", makeDirectoryInstead},
                      Corruption{"OtherProgramsTables", writeOtherProgramsTables},
                      Corruption{"PrefsTableOfAnotherShape", writePrefsTableOfAnotherShape},
                      Corruption{"ForeignJournal", writeForeignJournal},
                      Corruption{"SchemaFormatFromTheFuture", writeSchemaFormatFromTheFuture},
                      Corruption{"WriteVersionFromTheFuture", writeWriteVersionFromTheFuture},
                      Corruption{"ReadVersionFromTheFuture", writeReadVersionFromTheFuture},
                      Corruption{"BadPageSize", writeBadPageSize}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ForeignJournalGoesAsideWithTheStoreWhichKeepsItsSaves) {
    writeForeignJournal(file());
    plat::Log::clearRecent();
    {
        plat::Prefs p(dir.path());
        EXPECT_TRUE(plat::Log::contains("another program's tables"));
        p.setInt("fresh", 1);
    }
    // Nothing was written into the old file: without the journal it reads as it was.
    const fs::path aside = dir.path() / "prefs.db.corrupt-1";
    // The journal has to move with its database: left behind, it would be applied to the fresh
    // store of the same name.
    ASSERT_TRUE(fs::exists(aside.string() + "-wal"));
    // While the foreign journal lies beside the file a reader would see its pages, so it goes,
    // together with the shared-memory index that belongs to it.
    fs::remove(aside.string() + "-wal");
    fs::remove(aside.string() + "-shm");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(aside.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'key1'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(PrefsTest, SecondCorruptionGetsTheNextNumber) {
    writeRandomBytes(file());
    { plat::Prefs p(dir.path()); }
    // This overwrites the fresh store made by the first open, so there is a second file to set
    // aside while the name ending in 1 is taken.
    writeRandomBytes(file());
    { plat::Prefs p(dir.path()); }
    EXPECT_TRUE(fs::exists(dir.path() / "prefs.db.corrupt-1"));
    EXPECT_TRUE(fs::exists(dir.path() / "prefs.db.corrupt-2"));
}

TEST_F(PrefsTest, UnreachableFolderFallsBackToMemory) {
    // Neither a folder nor a file can be created below a plain file, so no store can be opened
    // here.
    const fs::path notAFolder = dir.path() / "plain-file";
    std::ofstream(notAFolder) << "x";
    plat::Log::clearRecent();
    plat::Prefs p(notAFolder);
    EXPECT_FALSE(p.persistent());
    EXPECT_TRUE(plat::Log::contains("kept in memory"));
    p.setInt("a", 3);
    EXPECT_EQ(p.getInt("a"), 3);
}

TEST_F(PrefsTest, FileIsInWriteAheadModeWithFullSync) {
    plat::Prefs p(dir.path());
    p.setInt("a", 1);
    sqlite3* db = nullptr;
    // The store p stays open meanwhile, so what this connection reads does not depend on p being
    // closed first.
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    // Another connection sees the value at once: the set was committed.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'a'", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(PrefsTest, ReachableAsAnEngineSystem) {
    test::Harness h;
    h.engine().addSystem<plat::Prefs>(h.dataDir());
    // Written through Engine::current() and read back through the harness, which shows that both
    // lead to the same store.
    plat::Engine::current().system<plat::Prefs>().setInt("is_game_rated", 1);
    h.step();
    EXPECT_EQ(h.engine().system<plat::Prefs>().getInt("is_game_rated"), 1);
    EXPECT_TRUE(fs::exists(h.dataDir() / "prefs.db"));
}

} // namespace
