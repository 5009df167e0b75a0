/*
 * Checks how the data folder is chosen and created, and what takes its place when it can't be
 * used. The first two tests drive resolve() through an explicit path, XDG_DATA_HOME and HOME, and
 * look for the folder on disk afterwards. The last drives privateFallback() through the runtime
 * folder, TMPDIR and /tmp, with privateToUs() judging each kind of result. The environment and the
 * working folder belong to the whole process, so the order in which a test sets them decides what
 * each call sees.
 */
#include "platform/prefs/DataFolder.h"

#include "support/Harness.h"
#include "support/ScopedEnv.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(DataFolderTest, PrefersOverrideThenXdgThenHome) {
    const fs::path xdg = dir.path() / "xdg";
    const fs::path home = dir.path() / "home";
    test::ScopedEnv setXdg("XDG_DATA_HOME", xdg.c_str());
    test::ScopedEnv setHome("HOME", home.c_str());

    // Neither this folder nor its parent exists yet, so the directory check below shows that
    // resolve() creates the whole path.
    const fs::path chosen = dir.path() / "chosen" / "deeper";
    EXPECT_EQ(plat::DataFolder::resolve(chosen), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));

    EXPECT_EQ(plat::DataFolder::resolve(), xdg / plat::DataFolder::kGameFolder);
    EXPECT_TRUE(fs::is_directory(xdg / plat::DataFolder::kGameFolder));
    {
        test::ScopedEnv relative("XDG_DATA_HOME", "relative/path"); // ignored, as the standard says
        EXPECT_EQ(plat::DataFolder::resolve(), home / ".local/share" / plat::DataFolder::kGameFolder);
    }
    test::ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    // The second argument takes the place of kGameFolder as the last part of the path.
    EXPECT_EQ(plat::DataFolder::resolve(std::nullopt, "other"), home / ".local/share/other");
    EXPECT_TRUE(fs::is_directory(home / ".local/share/other"));

    test::ScopedEnv noHome("HOME", nullptr);
    // With no override and neither variable there is nothing to build a path from, and that is
    // reported by throwing.
    EXPECT_THROW(plat::DataFolder::resolve(), std::runtime_error);
    EXPECT_EQ(plat::DataFolder::resolve(chosen), chosen); // an override needs neither
}

TEST_F(DataFolderTest, RelativeOverrideIsMadeAbsoluteAndAFileInTheWayThrowsNamingIt) {
    // A relative path is resolved against the working folder, so the test moves into its own
    // folder and has to go back for the tests that follow.
    const fs::path old = fs::current_path();
    fs::current_path(dir.path());
    EXPECT_EQ(plat::DataFolder::resolve(fs::path("file:saves")), dir.path() / "file:saves");
    fs::current_path(old);
    std::ofstream(dir.path() / "plain") << "x";
    try {
        plat::DataFolder::resolve(dir.path() / "plain");
        FAIL() << "a file taken as the data folder";
    } catch (const std::runtime_error& e) {
        // The message must contain the full path, so that whoever reads the error knows which file
        // is in the way.
        EXPECT_NE(std::string(e.what()).find((dir.path() / "plain").string()), std::string::npos) << e.what();
    }
}

bool privateToUs(const fs::path& p) {
    struct stat st {};
    // lstat does not follow links, so a link fails the directory test even when it leads to a
    // private folder of ours. The mode must be exactly 0700: 0755 fails, and so does 0500.
    return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 0777) == 0700;
}

TEST_F(DataFolderTest, FallbackIsPrivateAndNeverThrows) {
    const fs::path run = dir.path() / "run";
    const fs::path temp = dir.path() / "tmp";
    fs::create_directory(run);
    fs::create_directory(temp);
    // A new folder's mode depends on the umask, often ending as 0755, so the private mode is set
    // outright.
    fs::permissions(run, fs::perms(0700));
    const std::string fixedName = "game-" + std::to_string(geteuid());
    const fs::path fixed = temp / fixedName;
    test::ScopedEnv setTemp("TMPDIR", temp.c_str());

    {
        test::ScopedEnv setRun("XDG_RUNTIME_DIR", run.c_str());
        EXPECT_EQ(plat::DataFolder::privateFallback("game"), run / "game");
        EXPECT_TRUE(privateToUs(run / "game"));
        fs::permissions(run, fs::perms(0755)); // a runtime folder others may enter is not used
        EXPECT_EQ(plat::DataFolder::privateFallback("game"), fixed);
        // Private again, because this folder is later the target of the link case: there the link
        // itself has to be the reason for refusal, not the mode of what it leads to.
        fs::permissions(run, fs::perms(0700));
    }
    test::ScopedEnv noRun("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(plat::DataFolder::privateFallback("game"), fixed);
    EXPECT_TRUE(privateToUs(fixed));
    EXPECT_EQ(plat::DataFolder::privateFallback("game"), fixed); // ours already: used again

    // Whatever another user prepared under the fixed name is left alone.
    struct Taken {
        const char* name;
        void (*prepare)(const fs::path& fixed, const fs::path& elsewhere);
    };
    const Taken taken[] = {
        {"open to others", [](const fs::path& f, const fs::path&) { fs::permissions(f, fs::perms(0777)); }},
        {"a link",
         [](const fs::path& f, const fs::path& elsewhere) {
             fs::remove_all(f);
             fs::create_directory_symlink(elsewhere, f);
         }},
        {"a file",
         [](const fs::path& f, const fs::path&) {
             fs::remove_all(f);
             std::ofstream(f) << "x";
         }},
    };
    for (const auto& t : taken) {
        // Each case starts from a private folder of ours, which would be accepted, so what prepare
        // changes is the one reason to refuse it. This removes temp as well, and
        // create_directories brings both back.
        fs::remove_all(temp);
        fs::create_directories(fixed);
        fs::permissions(fixed, fs::perms(0700));
        t.prepare(fixed, run);
        const fs::path got = plat::DataFolder::privateFallback("game");
        EXPECT_NE(got, fixed) << t.name;
        EXPECT_EQ(got.parent_path(), temp) << t.name;
        // rfind from position 0 tests for a prefix: for user 1000 the name must begin with
        // "game-1000-", and the rest is left open.
        EXPECT_EQ(got.filename().string().rfind(fixedName + "-", 0), 0u) << t.name << ": " << got;
        EXPECT_TRUE(privateToUs(got)) << t.name;
    }

    // A TMPDIR that is no folder: the system's temporary folder, still private.
    std::ofstream(dir.path() / "not-a-folder") << "x";
    test::ScopedEnv badTemp("TMPDIR", (dir.path() / "not-a-folder").c_str());
    // This result lands in the shared /tmp, outside the test's own folder, so the process id keeps
    // runs apart and the test removes the folder itself at the end.
    const std::string unique = "game-test-" + std::to_string(getpid());
    fs::path got;
    EXPECT_NO_THROW(got = plat::DataFolder::privateFallback(unique));
    EXPECT_EQ(got, fs::path("/tmp") / (unique + "-" + std::to_string(geteuid())));
    EXPECT_TRUE(privateToUs(got));
    fs::remove_all(got);
}

} // namespace
